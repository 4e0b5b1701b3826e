/*
 * Tests resolving a callsign to an entity key against a country table. resolveEntity returns the
 * key, or 9999 when nothing applies, and leaves the matched prefix, the current country record and
 * the matching table entity readable afterwards. The resolver keeps state from one call to the
 * next, so results depend on call order: the fixture shares one resolver, while the table-driven
 * tests build a fresh one for each case. Operator links from the settings, which apply even when
 * changed after construction, and the suffix-rejection switch both change the outcome.
 */
#include "PrefixResolver.h"
#include "CountryTable.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kSmall = std::filesystem::path(VELUNA_FIXTURES) / "callsign/COUNTRY-small.DAT";

struct Case {
    const char* call;
    const char* entity;
    const char* matched;
};

class PrefixResolverTest : public ::testing::Test {
protected:
    // The resolver is given the table and settings, so they are declared first and are therefore
    // initialised before it.
    CountryTable table{kSmall};
    TSettings settings;
    PrefixResolver resolver{table, settings};
};

TEST_F(PrefixResolverTest, ResolvesCallsignsAsASpotsCallIs) {
    // Each case gives the callsign, the expected key and the prefix reported as matched. An empty
    // matched prefix means a fresh resolver recorded none for that call.
    const Case cases[] = {
        {"W1ABC", "K", "W"},
        {"w1abc       ", "K", "W"},
        {"W6ABC", "K", "W6"},
        // Portable suffixes that leave the entity as it is.
        {"W1ABC/P", "K", "W"},
        {"W1ABC/P5", "K", "W"},
        {"W1ABC/P12", "K", "W"},
        {"W1ABC/QRP", "K", "W"},
        {"W1ABC/LH", "K", "W"},
        {"W1ABC/LS", "K", "W"},
        {"W1ABC/4", "K", "W"},
        {"W1ABC/M", "K", "W"},
        // A prefix written after the callsign.
        {"W1ABC/KH6", "KH6", "KH6"},
        {"W1ABC/F", "F", "F"},
        {"W1ABC/DL", "DL", "DL"},
        {"KH6/W1ABC", "KH6", "KH6"},
        {"W1ABC/PORT", "K", "W"},
        // Maritime, aeronautical and beacon stations.
        {"W1ABC/MM", "9999", ""},
        {"W1ABC/AM", "9999", ""},
        {"DL1ABC/BEACO", "9999", ""},
        {"DL1ABC/BEACON", "9999", ""},
        {"DL0ABC/BCN", "9999", ""},
        {"DL0ABC/B", "9999", ""},
        // Antarctica.
        {"OP/ANT", "CE9", "CE9"},
        {"DL1ABC/ANT", "CE9", "CE9"},
        // Entities told apart by a suffix or a letter.
        {"FR5ZU/B", "FR/J", "FR/J"},
        {"FR5AB/E", "FR/J", "FR/J"},
        {"FR5AB/J", "FR/J", "FR/J"},
        {"FR5AB/G", "FR/G", "FR/G"},
        {"FR5AB/T", "FR/T", "FR/T"},
        {"FR5AB", "FR", "FR"},
        {"3D2AB/C", "3D2C", "3D2C"},
        {"3D2AB/R", "3D2R", "3D2R"},
        {"3D2AB", "3D2", "3D2"},
        {"FK8AB/C", "TX0", "TX0"},
        {"FK8AB", "FK", "FK"},
        {"KG4AB", "KG4", "KG4"},
        {"KG4ABC", "K", "K"},
        {"KG4AB/P", "KG4", "KG4"},
        {"KH6XX/4", "K", "K"},
        {"AL7AB/1", "K", "K"},
        {"KH6XX", "KH6", "KH6"},
        {"AH6AB/P", "KH6", "AH6"},
        {"SV2ASP/A", "SV/A", "SV/A"},
        {"SV2ASP", "SV", "SV"},
        {"VK9KC", "VK9C", "VK9C"},
        {"VK9KL", "VK9L", "VK9L"},
        {"VK9KX", "VK9X", "VK9X"},
        {"VK9KA", "VK", "VK"},
        {"VP6DX/D", "VP6D", "VP6D"},
        {"VP6DX", "VP6", "VP6"},
        // Nothing listed.
        {"QQ1ABC", "9999", "Q"},
        {"", "9999", ""},
    };
    for (const Case& c : cases) {
        // A fresh resolver is used for each case, because a failed resolution keeps the previous
        // matched prefix and country fields, as the next test shows.
        PrefixResolver fresh(table, settings);
        EXPECT_EQ(fresh.resolveEntity(c.call), c.entity) << c.call;
        EXPECT_EQ(fresh.matchedPrefix(), c.matched) << c.call;
    }
}

TEST_F(PrefixResolverTest, SetsTheCurrentCountryFromTheDataLine) {
    EXPECT_EQ(resolver.resolveEntity("W6ABC"), "K");
    const TCountryRec& cc = resolver.currentCountry();
    EXPECT_EQ(cc.Name, "United-States");
    EXPECT_EQ(cc.WazZone, 3);
    EXPECT_DOUBLE_EQ(cc.Latitude, 37.60);
    EXPECT_DOUBLE_EQ(cc.Longitude, -91.87);
    // The remaining fields are the country information's to set; the whole line is at hand.
    EXPECT_EQ(cc.ItuZone, 0);
    ASSERT_TRUE(resolver.entity());
    EXPECT_EQ(resolver.entity()->ItuZone, 6);
}

TEST_F(PrefixResolverTest, NothingFoundClearsOnlyTheZone) {
    // This first call fills the current country with Germany's record. The failed lookup after it
    // then zeroes only WazZone and returns no entity.
    resolver.resolveEntity("DL1ABC");
    EXPECT_EQ(resolver.resolveEntity("QQ1ABC"), "9999");
    EXPECT_EQ(resolver.currentCountry().WazZone, 0);
    EXPECT_EQ(resolver.currentCountry().Name, "Fed.Rep.of-Germany");
    EXPECT_DOUBLE_EQ(resolver.currentCountry().Latitude, 51.0);
    EXPECT_FALSE(resolver.entity());

    resolver.resolveEntity("DL1ABC");
    // A rejected suffix also leaves the matched prefix from the previous call, DL.
    EXPECT_EQ(resolver.resolveEntity("W1ABC/MM"), "9999");
    EXPECT_EQ(resolver.currentCountry().WazZone, 0);
    EXPECT_EQ(resolver.matchedPrefix(), "DL");
}

TEST_F(PrefixResolverTest, WithoutSuffixRejectionAMaritimeMobileIsResolved) {
    // With rejection off, the /MM suffix is taken as a prefix and resolved through the table.
    resolver.setSuffixRejection(false);
    EXPECT_EQ(resolver.resolveEntity("W1ABC/MM"), "GM"); // read as MM/W1ABC
    EXPECT_EQ(resolver.matchedPrefix(), "MM");
    resolver.setSuffixRejection(true);
    EXPECT_EQ(resolver.resolveEntity("W1ABC/MM"), "9999");
}

TEST_F(PrefixResolverTest, ALinkNeedsTheCallsignFilledToTwelve) {
    // Links match the callsign blank-filled to twelve characters and return the key as stored,
    // blank-filled to four. Of two links for the same callsign, the first one is used.
    settings.DxccLinks = {{"W1XYZ       ", "KH6 "}, {"W1XYZ       ", "DL  "}, {"K1ZZZ       ", "ZZZ "}};
    EXPECT_EQ(resolver.resolveEntity("W1XYZ       "), "KH6 ");
    EXPECT_EQ(resolver.matchedPrefix(), "KH6");
    EXPECT_EQ(resolver.currentCountry().Name, "Hawaii");
    // Without the padding the link does not match, and the callsign resolves through the table.
    EXPECT_EQ(resolver.resolveEntity("W1XYZ"), "K");

    // A linked prefix that the table does not list still comes back.
    EXPECT_EQ(resolver.resolveEntity("K1ZZZ       "), "ZZZ ");
    EXPECT_EQ(resolver.currentCountry().WazZone, 0);
    // An unlisted linked key zeroes WazZone but keeps the name from the previous resolution.
    EXPECT_EQ(resolver.currentCountry().Name, "United-States");
}

TEST_F(PrefixResolverTest, ASpecialPrefixTheTableLacksStillComesBack) {
    // A path that does not exist gives a table with no entries.
    CountryTable empty("/nonexistent/COUNTRY.DAT");
    PrefixResolver r(empty, settings);
    EXPECT_EQ(r.resolveEntity("VP6DX/D"), "VP6D");
    EXPECT_EQ(r.currentCountry().WazZone, 0);
    EXPECT_EQ(r.resolveEntity("W1ABC"), "9999");
}

TEST(PrefixResolverKeys, RulesAndLinksFindAnEntityWhoseKeyNoIndexLineListsForIt) {
    // As the country file has it: TX0 and YU6 catch no callsign of their own entity, CE9 is a South Shetland
    // prefix, Antarctica is listed by no prefix at all.
    TempDir dir;
    const auto file = dir / "COUNTRY.DAT";
    // Index lines start with # and list, separated by #, the prefixes of the data line that
    // follows; a lone # lists none. The second number on a data line is the zone the cases check,
    // for example 14 for France.
    writeBytes(file, "#\r\n"
                     "CE9  Antarctica       74 13  0.0 -90.00   0.00\r\n"
                     "#F#TX#\r\n"
                     "F    France           27 14 -1.0  46.00   2.00\r\n"
                     "#FK#\r\n"
                     "FK   New-Caledonia    56 32 -11.0 -21.50 165.50\r\n"
                     "#\r\n"
                     "TX0  Chesterfield     56 30 -11.0 -19.87 158.32\r\n"
                     "#CE9#VP8#\r\n"
                     "VP8S South-Shetland   73 13  4.0 -62.08 -58.67\r\n"
                     "#YU#YT#\r\n"
                     "YU   Serbia           28 15 -1.0  44.00  21.00\r\n"
                     "#4O#\r\n"
                     "YU6  Montenegro       28 15 -1.0  42.50  19.28\r\n");
    CountryTable table(file);
    TSettings settings;
    settings.DxccLinks = {{"W1XYZ       ", "YU6 "}};
    struct KeyCase {
        const char* call;
        const char* entity;
        const char* matched;
        const char* name;
        int waz;
    };
    // TX0AB finds France through the TX index prefix, while FK8AB/C and OP/ANT reach TX0 and CE9
    // by rule. CE9AB finds South Shetland because CE9 is listed under VP8S. YU6ABC stays Serbia
    // because only 4O indexes Montenegro, and the link reaches YU6 directly.
    const KeyCase cases[] = {
        {"FK8AB/C", "TX0", "TX0", "Chesterfield", 30},
        {"TX0AB", "F", "TX", "France", 14},
        {"OP/ANT", "CE9", "CE9", "Antarctica", 13},
        {"CE9AB", "VP8S", "CE9", "South-Shetland", 13},
        {"YU6ABC", "YU", "YU", "Serbia", 15},
        {"4O3A", "YU6", "4O", "Montenegro", 15},
        {"W1XYZ       ", "YU6 ", "YU6", "Montenegro", 15},
    };
    // The name and zone come from the data line whose key the resolution ends on, not from the
    // line indexed by the matched prefix.
    for (const KeyCase& c : cases) {
        PrefixResolver resolver(table, settings);
        EXPECT_EQ(resolver.resolveEntity(c.call), c.entity) << c.call;
        EXPECT_EQ(resolver.matchedPrefix(), c.matched) << c.call;
        EXPECT_EQ(resolver.currentCountry().Name, c.name) << c.call;
        EXPECT_EQ(resolver.currentCountry().WazZone, c.waz) << c.call;
    }
}

} // namespace
