#include "QsoEntityResolver.h"
#include "QsoCallNormalizer.h"

#include "CountryTable.h"
#include "PrefixResolver.h"
#include "TSettings.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

// A small country file in which 3Y, VK0 and ZK1 are prefixes of their own entities, as the rules expect.
const std::filesystem::path kCountry = std::filesystem::path(VELUNA_FIXTURES) / "awards/COUNTRY-qso.DAT";

struct Case {
    const char* call;
    const char* date; // YYYYMMDD, "" for a QSO without a valid date
    const char* comment;
    const char* key; // blank-filled to 4
    bool deleted;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.call << " " << c.date << " \"" << c.comment << "\"";
}

class QsoEntityResolverTest : public ::testing::TestWithParam<Case> {
protected:
    QsoEntity resolve(std::string call, const char* date, const char* comment) {
        return qso.ResolveQsoEntity(call, QsoDate::parse(date), comment);
    }

    CountryTable table{kCountry};
    TSettings settings;
    PrefixResolver resolver{table, settings};
    QsoEntityResolver qso{resolver};
};

TEST_P(QsoEntityResolverTest, ResolvesTheQso) {
    const Case& c = GetParam();
    const QsoEntity e = resolve(c.call, c.date, c.comment);
    EXPECT_EQ(e.key, c.key);
    EXPECT_EQ(e.deleted, c.deleted);
}

INSTANTIATE_TEST_SUITE_P(
    DeletedEntities, QsoEntityResolverTest,
    ::testing::Values(
        Case{"DL1ABC", "19730916", "", "DLEX", true}, Case{"DL1ABC", "19730917", "", "DL  ", false},
        Case{"DM2ABC", "19800601", "", "Y2  ", true}, Case{"DM2ABC", "19901003", "", "DL  ", false},
        Case{"Y25ABC", "19730917", "", "Y2  ", true}, Case{"OK1ABC", "19921231", "", "OKEX", true},
        Case{"OK1ABC", "19930101", "", "OK  ", false},
        // A row of a list with a start: Okino Tori-shima from 1976-05-30.
        Case{"7J1RL", "19760529", "", "JA  ", false}, Case{"7J1RL", "19760530", "", "7J1 ", true},
        // Serrana Bank's KS4 calls are not Swan Island.
        Case{"KS4AB", "19700101", "", "KS4 ", true}, Case{"KS4DX", "19700101", "", "K   ", false},
        // Walvis Bay, but not the Penguin Islands' /1 calls.
        Case{"ZS9A", "19800101", "", "ZS9 ", true}, Case{"ZS9A/1", "19800101", "", "ZS0 ", true},
        // Without a valid date no rule that needs one applies.
        Case{"DL1ABC", "", "", "DL  ", false}, Case{"DL1ABC", "19731345", "", "DL  ", false}));

INSTANTIATE_TEST_SUITE_P(
    SovietEra, QsoEntityResolverTest,
    ::testing::Values(
        // Table 3 gives UA, then its R1F row overwrites it.
        Case{"UA1OAB", "19900501", "", "R1F ", false}, Case{"UB5ABC", "19931231", "", "UT  ", false},
        // From 1994 the Soviet-era tables are skipped: U is European Russia today.
        Case{"UB5ABC", "19940101", "", "UA  ", false}, Case{"UP2ABC", "19901231", "", "LY  ", false},
        Case{"UP2ABC", "19910101", "", "UA  ", false}, Case{"UK2BAA", "19900101", "", "LY  ", false},
        Case{"UK2BAA", "19910101", "", "UA  ", false}, Case{"UK2DAA", "19900101", "", "UA  ", false},
        Case{"UK6GAA", "19900101", "", "EK  ", false}, Case{"UK8MAA", "19900101", "", "EX  ", false},
        Case{"RU2ABC", "19900101", "", "ES  ", false}, Case{"EK1OAB", "19900101", "", "R1F ", false},
        Case{"RM2ABC", "19900101", "", "EU  ", false}, Case{"EO7LPK", "19900101", "", "UN  ", false},
        Case{"EO2QGL", "19900101", "", "YL  ", false}, Case{"EO2QGL", "19920101", "", "UT  ", false},
        // A 4K1 station of the list counts for the South Shetlands: table 4 gives VP8S, the VP8 family
        // resets the key to VP8 and its callsign row gives VP8S again. Other 4K1 stations are Antarctica.
        Case{"4K1F", "19850101", "", "VP8S", false}, Case{"4K1ZZ", "19850101", "", "CE9 ", false},
        Case{"4K1F", "19950101", "", "4K  ", false}));

INSTANTIATE_TEST_SUITE_P(
    ReassignedPrefixes, QsoEntityResolverTest,
    ::testing::Values(
        Case{"VS6ABC", "19961231", "", "VR2 ", false}, Case{"VS6ABC", "19970101", "", "9999", false},
        // ZL1ABC/K becomes K/ZL1ABC: Kermadec before 1984, then the prefix K.
        Case{"ZL1ABC/K", "19831231", "", "ZL8 ", false}, Case{"ZL1ABC/C", "19831231", "", "ZL7 ", false},
        Case{"ZL1ABC/A", "19831231", "", "ZL9 ", false}, Case{"ZL1ABC/K", "19840101", "", "K   ", false},
        Case{"ZL1ABC/C", "19840101", "", "ZL  ", false},
        // The later row wins: KG6 is Guam, KG6R Northern Marianas.
        Case{"KG6ABC", "19780101", "", "KH2 ", false}, Case{"KG6RAB", "19780101", "", "KH0 ", false},
        Case{"VS6ABC", "", "", "9999", false}));

INSTANTIATE_TEST_SUITE_P(PrefixResolution, QsoEntityResolverTest,
                         ::testing::Values(Case{"W1ABC/KH6", "20200101", "", "KH6 ", false},
                                           Case{"DL1ABC/MM", "20200101", "", "9999", false},
                                           // 0M/HK3ABC resolves to nothing; the 9999 family gives Malpelo.
                                           Case{"HK3ABC/0M", "20200101", "", "HK0M", false}));

INSTANTIATE_TEST_SUITE_P(
    EntityFamilies, QsoEntityResolverTest,
    ::testing::Values(
        Case{"3D2AB", "20200101", "", "3D2 ", false},
        Case{"3D2AB", "20200101", "QSL VIA CONWAY", "3D2C", false},
        Case{"3D2AB", "20200101", "CONWAY?", "3D2 ", false},
        Case{"3D2AB", "20200101", "ROTUMA", "3D2R", false}, Case{"3D2CR", "19890601", "", "3D2C", false},
        Case{"3D2CR", "19900601", "", "3D2 ", false}, Case{"3D2XX", "19900601", "FIJI", "3D2 ", false},
        Case{"3Y9ABC", "20200101", "", "    ", false}, Case{"3Y9ABC", "20200101", "BOUVET", "3Y5 ", false},
        Case{"3Y0C", "20010101", "", "3Y5 ", false}, Case{"3Y0X", "20060210", "", "3Y0 ", false},
        // Spratly under a 9M6 callsign: list 1S-a counts only after 1997-01-01.
        Case{"9M6OO", "19970101", "", "9M6 ", false}, Case{"9M6OO", "19970102", "", "1S  ", false},
        Case{"9M6OO", "20000101", "", "9M6 ", false}, Case{"9M6TCR", "19970325", "", "1S  ", false},
        Case{"9M6PO", "", "", "1S  ", false}, Case{"9M6ABC", "20200101", "SPRATLY", "1S  ", false},
        // The CE9 family ends the rules, so the VP8 family does not reset its VP8S.
        Case{"CE9AT", "20200101", "", "VP8S", false}, Case{"TO2FG", "20200101", "", "FG  ", false},
        Case{"TO9XYZ", "20200101", "REUNION", "FR  ", false},
        Case{"F5ABC", "20200101", "REUNION", "F   ", false}, Case{"FO/F6CTL", "20060622", "", "FO/M", false},
        Case{"FO/F6CTL", "20060627", "", "FO/A", false}, Case{"FO/F6CTL", "20100101", "", "FO  ", false},
        Case{"FO/DL5XU", "19950101", "", "FO/M", false}, Case{"FO0AAA", "20000305", "", "FO/C", false},
        Case{"FO5AB", "20200101", "OC-027", "FO/M", false}, Case{"HK0AA", "19800815", "", "HK0R", true},
        Case{"HK0AA", "19801001", "", "HK0S", false}, Case{"HK0TU", "19830101", "", "HK0M", false},
        Case{"HK3JJH/HK0", "20010420", "", "HK0M", false},
        Case{"HK0AB", "20200101", "BAJO NUEVO", "HK0B", true}, Case{"JD1ABC", "20200101", "", "JD1O", false},
        Case{"JD1BMM", "20200101", "", "JD1M", false}, Case{"JD1ABC", "20200101", "OC-073", "JD1M", false},
        Case{"K1B", "20020501", "", "KH1 ", false}, Case{"K1BC", "20020501", "", "K   ", false},
        Case{"K7C", "20050920", "", "KH7K", false}, Case{"KP2A/D", "19810610", "", "KP5 ", false},
        Case{"KP2A/D", "19820610", "", "KP2 ", false},
        // The LU family ends the rules: the VP8 family would put South Orkney back to VP8.
        Case{"LU1ZA", "20200101", "", "VP8O", false},
        Case{"LU5ABC", "20200101", "SOUTH GEORGIA", "VP8G", false},
        Case{"SY1MA", "20200101", "", "SV/A", false}, Case{"SV2ABC", "20200101", "ATHOS", "SV/A", false},
        // The callsign of lists VK0H and VK0M ends in the later one.
        Case{"VK0CR", "19670101", "", "VK0M", false}, Case{"VK0IR", "19970120", "", "VK0H", false},
        Case{"VK0ABC", "20200101", "", "    ", false},
        Case{"VK0ABC", "20200101", "ANTARCTICA", "CE9 ", false}, Case{"VP6DX", "20080215", "", "VP6D", false},
        // A VP8 callsign no row picks keeps VP8, though prefix resolution gave VP8S.
        Case{"VP8SAB", "20200101", "", "VP8 ", false}, Case{"VP8SGK", "20200101", "", "VP8G", false},
        Case{"VP8ROT", "20200101", "", "CE9 ", false}, Case{"VP8ABC", "20200101", "SHETLAND", "VP8S", false},
        Case{"ZK1ABC", "19900101", "", "E5  ", false}, Case{"ZK1XXP", "19970925", "", "E50 ", false},
        Case{"ZK1RS", "19920601", "", "E50 ", false}, Case{"ZK1ABC", "19900101", "N.COOK", "E50 ", false}));

TEST(QsoCallNormalizerTest, MovesAPrefixWrittenAfterTheCallsignToTheFront) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZL1ABC/K", "K/ZL1ABC"},
        {"HK3ABC/0M", "0M/HK3ABC"},
        {"W1ABC/KH6", "KH6/W1ABC"},
        {"VQ9AA/F", "F/VQ9AA"},
        {"ZL1ABC/C", "ZL1ABC/C"},
        {"FO0ABC/A", "FO0ABC/A"},
        {"TO/123", "TO/123"},
        {"HK0/HK3ABC", "HK0/HK3ABC"},
        {"DL1ABC/MM", "DL1ABC/MM"},
        {"W1ABC/P5", "W1ABC/P5"},
        {"W1ABC/QRP", "W1ABC/QRP"},
        {"W1ABC/LH", "W1ABC/LH"},
        {"W1ABC/PORT", "W1ABC/PORT"},
        {"FR5ZU/B", "FR5ZU/B"},
        {"DL0AB/BCN", "DL0AB/BCN"},
        {"W1ABC", "W1ABC"},
        {"", ""},
    };
    for (const auto& [call, normalised] : cases)
        EXPECT_EQ(QsoCallNormalizer::NormalizeQsoCall(call), normalised) << call;
}

TEST_F(QsoEntityResolverTest, LeavesTheNormalisedCallsignWithItsCaller) {
    std::string call = "W1ABC/KH6";
    qso.ResolveQsoEntity(call, QsoDate::parse("20200101"), "");
    EXPECT_EQ(call, "KH6/W1ABC");
}

TEST_F(QsoEntityResolverTest, TheOperatorsLinksApplyAndAFilledKeyPassesNoWholeKeyGuard) {
    settings.DxccLinks.push_back(TDxccLink{"9M6XYZ      ", "9M6 "});
    EXPECT_EQ(resolve("9M6XYZ", "20200101", "SPRATLY").key, "9M6 ");
    EXPECT_EQ(resolve("9M6ABC", "20200101", "SPRATLY").key, "1S  ");
}

TEST_F(QsoEntityResolverTest, ResolvesWithSuffixRejectionOnAndPutsTheSwitchBack) {
    resolver.setSuffixRejection(false);
    EXPECT_EQ(resolve("DL1ABC/MM", "20200101", "").key, "9999");
    EXPECT_FALSE(resolver.suffixRejection());
}

TEST(QsoDateTest, ReadsCalendarDaysOnly) {
    EXPECT_EQ(QsoDate::parse("19730916"), QsoDate::of(1973, 9, 16));
    EXPECT_EQ(QsoDate::parse("2000022912"), QsoDate::of(2000, 2, 29));
    for (const char* bad :
         {"", "1973091", "19730931", "19001329", "19000229", "00000101", "2020-1-1", "2O200101"})
        EXPECT_FALSE(QsoDate::parse(bad)) << bad;
}

} // namespace
