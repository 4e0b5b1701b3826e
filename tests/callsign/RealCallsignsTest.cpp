// The stations a DXer cares most about, resolved through the shipped COUNTRY.DAT (made from Debian's
// hamradio-files country file): DXpeditions, the UN and ITU stations, Antarctic bases and US stations with
// Pacific callsigns, both as a live spot resolves them and as a QSO of a log without a DXCC field does.

#include "CountryLineFormat.h"
#include "CountryTable.h"
#include "PrefixResolver.h"
#include "QsoEntityResolver.h"
#include "TSettings.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(VELUNA_DATA) / kCountryFileName;

class RealCallsignsTest : public ::testing::Test {
protected:
    std::string spot(const char* call) { return resolver.resolveEntity(padRight(call, 12)); }

    CountryTable table{kShipped};
    TSettings settings;
    PrefixResolver resolver{table, settings};
};

TEST_F(RealCallsignsTest, ASpotFindsTheEntityTheZonesAndTheWayItWasFound) {
    struct Case {
        const char* call;
        const char* entity; // blank-filled as resolveEntity returns it where it is shorter than 4
        int waz;
        int itu;
        ResolutionSource source;
        const char* matched;
    };
    using enum ResolutionSource;
    const Case cases[] = {
        {"3Y0J", "3Y5", 38, 67, WholeCall, "3Y0J"}, // Bouvet, not Antarctica
        {"3Y0J/P", "3Y5", 38, 67, WholeCallPortable, "3Y0J"},
        {"4U1ITU", "4U1I", 14, 28, WholeCall, "4U1ITU"}, // ITU HQ, not Italy
        {"4U0ITU", "4U1I", 14, 28, WholeCall, "4U0ITU"},
        {"4U1UN", "4U1U", 5, 8, WholeCall, "4U1UN"},         // UN HQ
        {"TX5S", "FO/C", 7, 10, WholeCall, "TX5S"},          // Clipperton, not France
        {"VP6D", "VP6D", 32, 63, WholeCall, "VP6D"},         // Ducie, not Pitcairn
        {"SV2RSG/A", "SV/A", 20, 28, WholeCall, "SV2RSG/A"}, // Mount Athos, not Greece
        {"KC4AAA", "CE9", 39, 74, WholeCall, "KC4AAA"},      // the South Pole station, with its own CQ zone
        {"KC4AAA/M", "CE9", 39, 74, WholeCallPortable, "KC4AAA"},
        {"DP0GVN", "CE9", 38, 67, WholeCall, "DP0GVN"}, // Neumayer, not Germany
        {"KH6M", "K", 5, 8, WholeCall, "KH6M"},         // a US mainland station, not Hawaii
        {"AH2O", "K", 5, 8, WholeCall, "AH2O"},         // the same, not Guam
        {"VP0G", "VP8G", 13, 73, Prefix, "VP0G"},       // South Georgia
        {"VP0S", "VP8W", 13, 73, Prefix, "VP0S"},       // South Sandwich
        {"PP0ZFA", "PY0F", 11, 13, Prefix, "PP0ZF"},    // a prefix of five characters
        {"K1ABC", "K", 5, 8, Prefix, "K"},
        {"W1ABC/MM", "9999", 0, 0, RejectedSuffix, ""},
        {"OP/ANT", "CE9", 0, 0, Antarctica, "CE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(trimRight(spot(c.call)), c.entity);
        EXPECT_EQ(resolver.source(), c.source);
        if (c.source == RejectedSuffix)
            continue;
        EXPECT_EQ(resolver.matchedPrefix(), c.matched);
        if (c.source == Antarctica)
            continue;
        ASSERT_TRUE(resolver.entity());
        EXPECT_EQ(resolver.currentCountry().WazZone, c.waz);
        EXPECT_EQ(resolver.entity()->ItuZone, c.itu);
    }
}

TEST_F(RealCallsignsTest, SaysHowTheEntityWasFound) {
    spot("3Y0J/P");
    EXPECT_EQ(resolver.howFound(), "whole callsign 3Y0J in the country file, portable form");
    spot("VP0G");
    EXPECT_EQ(resolver.howFound(), "prefix VP0G");
    spot("FR1AB/T");
    EXPECT_EQ(resolver.howFound(), "rule for the entities that share the prefix FR/T");
}

// A QSO of a log without a DXCC field goes the same way as a live spot, then through the rules for dates
// and operations: VP0G is South Georgia in both, K1B was Baker Island only in 2002.
TEST_F(RealCallsignsTest, AQsoOfALogIsResolvedAsASpotAndByTheDateOfItsOperation) {
    struct Case {
        const char* call;
        const char* date;
        const char* entity;
        ResolutionSource source;
    };
    using enum ResolutionSource;
    const Case cases[] = {
        {"VP0G", "20230415", "VP8G", Prefix},           {"VP0S", "20230415", "VP8W", Prefix},
        {"VP8SGI", "20230415", "VP8G", WholeCall},      {"3Y0J", "20230215", "3Y5 ", WholeCall},
        {"VP6D", "20230301", "VP6D", WholeCall},        {"TX5S", "20130305", "FO/C", WholeCall},
        {"4U1ITU", "20200101", "4U1I", WholeCall},      {"K1B", "20200704", "K   ", WholeCall},
        {"K1B", "20021105", "KH1 ", OperationRule},     {"JD1BCK", "20190101", "JD1M", WholeCall},
        {"JD1ABC", "20190101", "JD1O", Prefix},         {"VP8ABC", "20190101", "VP8 ", Prefix},
        {"DL1ABC", "19700101", "DLEX", HistoricalRule},
    };
    QsoEntityResolver qso(resolver);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.date);
        std::string call = c.call;
        const QsoEntity entity = qso.ResolveQsoEntity(call, QsoDate::parse(c.date), "");
        EXPECT_EQ(entity.key, c.entity);
        EXPECT_EQ(qso.source(), c.source);
        if (c.source != HistoricalRule && c.source != OperationRule) {
            EXPECT_EQ(trimRight(spot(c.call)), trimRight(c.entity)) << "the spot goes elsewhere";
        }
    }
}

} // namespace
