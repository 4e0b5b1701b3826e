/*
 * Tests CountryFileConverter, which turns a cty.dat country file into the COUNTRY.DAT table using
 * a map from cty.dat primary prefixes to the program's keys and names. Its result carries ok, the
 * table bytes, an error text, counts of entities and whole callsigns, and notices. A refused input
 * always leaves the table empty. The tests compare the output with a fixture and with the shipped
 * table. They feed malformed inputs checked by a part of the message, and check how entries with
 * no usable key are folded into the entities their prefixes resolve to.
 */
#include "CountryFileConverter.h"
#include "CountryFileEntries.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELUNA_FIXTURES) / "callsign/cty";
const std::filesystem::path kData = VELUNA_DATA;

// The keys of the small country file, as its cty.csv and dxcc-keys.tsv give them, and the one name of its
// cty.csv that is not the name in cty.dat.
std::map<std::string, CountryFileEntry> fixtureEntries() {
    // Keys on the left are cty.dat primary prefixes, including a '*' contest entry and slash
    // forms. The right side gives the program's key and, where not empty, the name to write.
    return {{"CE9", {"CE9", ""}},    {"TA", {"TA", "Turkey"}},
            {"*TA1", {"TA", ""}},    {"FT/j", {"FR/J", "Juan de Nova & Europa"}},
            {"VP8/h", {"VP8S", ""}}, {"K", {"K", ""}},
            {"4O", {"YU6", ""}},     {"YU", {"YU", ""}}};
}

std::string installedVersion() {
    std::string version;
    // Reads the installed package version through dpkg-query. All output chunks are joined, and
    // "(none)" stands for no output, which the version check then never finds.
    if (FILE* pipe = popen("dpkg-query -W -f '${Version}' hamradio-files 2>/dev/null", "r")) {
        char buffer[128];
        while (fgets(buffer, sizeof buffer, pipe))
            version += buffer;
        pclose(pipe);
    }
    return version.empty() ? "(none)" : version;
}

TEST(CountryFileConverter, GivesTheBytesOfTheConversionTool) {
    const auto result = CountryFileConverter(fixtureEntries()).convert(readBytes(kFixtures / "cty.dat"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.table, readBytes(kFixtures / "COUNTRY.DAT.expected"));
    // Eight entities, and seven '=' whole-callsign entries, in the fixture's cty.dat.
    EXPECT_EQ(result.entities, 8);
    EXPECT_EQ(result.wholeCallsigns, 7);
    EXPECT_TRUE(result.notices.empty());
}

// With Debian's hamradio-files in the version the shipped COUNTRY.DAT was made from (or VELUNA_CTY_DIR
// naming a folder with its cty.dat), the program's own entries make the shipped table byte for byte.
TEST(CountryFileConverter, MakesTheShippedTableFromItsCountryFile) {
    const char* dir = std::getenv("VELUNA_CTY_DIR");
    const std::filesystem::path cty = dir ? dir : "/usr/share/hamradio-files";
    if (!std::filesystem::exists(cty / "cty.dat"))
        GTEST_SKIP() << "no country file at " << cty;
    // With VELUNA_CTY_DIR set, the folder is taken as given. Otherwise COUNTRY.LICENSE must name
    // the installed version as "version X.", or the test is skipped.
    if (!dir &&
        readBytes(kData / "COUNTRY.LICENSE").find("version " + installedVersion() + ".") == std::string::npos)
        GTEST_SKIP() << "the installed hamradio-files is not the version COUNTRY.DAT was made from";
    const auto result = CountryFileConverter(builtInCountryFileEntries()).convert(readBytes(cty / "cty.dat"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.table, readBytes(kData / "COUNTRY.DAT"));
}

TEST(CountryFileConverter, RefusesWhatIsNoWholeCountryFile) {
    const std::string whole = readBytes(kFixtures / "cty.dat");
    const std::string serbia = "Serbia:                   15:  28:  EU:   44.00:   -21.00:    -1.0:  YU:\n";
    struct Case {
        std::string input;
        const char* reason; // a part of the message
    };
    // The truncated inputs cut the fixture just before a prefix line's entry. A lone entity line
    // with no prefix line also counts as ending in the middle of that entity.
    const Case cases[] = {
        {"", "no entity"},
        {"\n  \n", "no entity"},
        {whole.substr(0, whole.find("K0(4)")), "ends in the middle of K"},
        {whole.substr(0, whole.find("=4O0A")), "ends in the middle of YU"},
        {serbia, "ends in the middle of YU"},
        {"    YT,YU;\n" + serbia + "    YT;\n", "prefixes outside an entity"},
        {"Serbia: 15: 28: EU: 44.00: -21.00\n    YU;\n", "not an entity line"},
        {serbia + "    YU;\nMontenegro: 15: 28: EU: 42.5", "ends in the middle of an entity line"},
        {"Serbia: 15: x: EU: 44.00: -21.00: -1.0: YU:\n    YU;\n", "not numbers"},
        {"Serbia: 15: 28: EU: 44.00: west: -1.0: YU:\n    YU;\n", "not numbers"},
        {serbia + "    YT,YU<44>;\n", "position that is not understood: YU<44>"},
        {serbia + "    YT,YU{E1};\n", "continent that is not one: YU{E1}"},
        {serbia + "    YT,YU~x~;\n", "UTC offset that is not a number: YU~x~"},
        {serbia + "    YT,YU(5;\n", "override that is not understood: YU(5"},
        {serbia + "    YT,YU^7;\n", "listed prefix that is no prefix: YU^7"},
        {serbia + "    YT,YU(x);\n", "zone that is not a number"},
        {serbia + "    YT;\n" + serbia + "    YU;\n", "two entities share the key YU"},
        {serbia + "    YT,YU;\nMontenegro: 15: 28: EU: 42.5: -19.28: -1.0: 4O:\n    4O,YT;\n",
         "YT is listed for YU and YU6"},
        {serbia + "    YU; and more\n", "text after the ';'"},
        {serbia + std::string("    Y\0U;\n", 10), "binary data"},
        // A '#' would start an index line of the table; other bytes are no callsign.
        {"Serbia: 15: 28: EU: 44.00: -21.00: -1.0: #65:\n    YU;\n", "primary prefix that is no prefix: #65"},
        {serbia + "    YT,#YU;\n", "listed prefix that is no prefix: #YU"},
        {serbia + "    YT,Y\xFFU;\n", "listed prefix that is no prefix"},
        {serbia + "    YT,(5);\n", "listed prefix that is no prefix: (5)"},
        {"Ser\xFF\x01bia: 15: 28: EU: 44.00: -21.00: -1.0: YU:\n    YU;\n", "name that is not plain text"},
    };
    const CountryFileConverter converter(fixtureEntries());
    for (const Case& c : cases) {
        const auto result = converter.convert(c.input);
        EXPECT_FALSE(result.ok) << c.input;
        // A refusal gives no partial table, only the error.
        EXPECT_TRUE(result.table.empty()) << c.input;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.input << " -> " << result.error;
    }
}

// The country file of June 2013 (published in WSJT-X's repository) lists Kosovo as an entry of the contest
// lists, *Z6, which the program does not know: the file is still whole, and Kosovo's callsigns count for the
// entity they resolve to without it.
TEST(CountryFileConverter, AnEntryItDoesNotKnowGoesToTheEntitiesItsPrefixesResolveTo) {
    // *Z6 has no entry, so Z6 resolves to nothing and =YU8/IV3LAR resolves to YU. The whole
    // callsign gets its own index line under Serbia's key and name, but with Kosovo's coordinates,
    // and its longitude is written east-positive (-21.17 becomes 21.17).
    const std::string input = "Serbia:                   15:  28:  EU:   44.00:   -21.00:    -1.0:  YU:\r\n"
                              "    YT,YU;\r\n"
                              "Kosovo:                   15:  28:  EU:   42.67:   -21.17:    -1.0:  *Z6:\r\n"
                              "    Z6,=YU8/IV3LAR;\r\n";
    const auto result = CountryFileConverter(fixtureEntries()).convert(input);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.table,
              "#YU#YT#\r\n"
              "YU   Serbia                                   28 15   -1.0   44.00    21.00 EU\r\n"
              "#=YU8/IV3LAR#\r\n"
              "YU   Serbia                                   28 15   -1.0   42.67    21.17 EU\r\n");
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_NE(result.notices[0].find("*Z6 (Kosovo) is no entity VELUNA knows"), std::string::npos);
    EXPECT_NE(result.notices[0].find("(YU); 1 resolve to none"), std::string::npos) << result.notices[0];
    EXPECT_EQ(result.wholeCallsigns, 1);
}

// An entity whose primary prefix cannot be a key (longer than four characters) is treated the same way, and a
// whole callsign listed for two entities stays with the first.
TEST(CountryFileConverter, KeepsAWholeFileWhoseEntriesItCannotFileAsTheyStand) {
    // YU9/x is longer than four characters, so it is no key. Its prefix YU9X resolves to YU and is
    // written with Serbia's name and its own coordinates. =YU1AB, listed for both YU and 4O (key
    // YU6), stays only on YU's index line, and each case gives one notice in that order.
    const std::string input = "Serbia:                   15:  28:  EU:   44.00:   -21.00:    -1.0:  YU:\n"
                              "    YT,YU,=YU1AB;\n"
                              "Montenegro:               15:  28:  EU:   42.50:   -19.28:    -1.0:  4O:\n"
                              "    4O,=YU1AB;\n"
                              "Somewhere New:            15:  28:  EU:   43.00:   -20.00:    -1.0:  YU9/x:\n"
                              "    YU9X;\n";
    const auto result = CountryFileConverter(fixtureEntries()).convert(input);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.table.find("#YU#YT#=YU1AB#\r\nYU "), std::string::npos) << result.table;
    EXPECT_NE(result.table.find(
                  "#YU9X#\r\nYU   Serbia                                   28 15   -1.0   43.00    20.00"),
              std::string::npos)
        << result.table;
    EXPECT_EQ(result.table.find("#4O#=YU1AB#"), std::string::npos) << result.table;
    ASSERT_EQ(result.notices.size(), 2u);
    EXPECT_NE(result.notices[0].find("YU9/x (Somewhere New)"), std::string::npos) << result.notices[0];
    EXPECT_NE(result.notices[1].find("=YU1AB (YU, YU6)"), std::string::npos) << result.notices[1];
}

TEST(CountryFileConverter, WritesNamesAndLongitudesAsTheTableHasThem) {
    // Blanks inside a name become one '-' per run, blanks at either end go, those beside '.' and
    // '&' are dropped, and the result is cut to forty characters.
    const std::pair<const char*, const char*> names[] = {
        {"St. Kitts & Nevis", "St.Kitts&Nevis"},
        {"  Juan de Nova,  Europa ", "Juan-de-Nova,-Europa"},
        {"A Name That Is Longer Than Forty Characters In All", "A-Name-That-Is-Longer-Than-Forty-Charact"},
    };
    for (const auto& [in, out] : names)
        EXPECT_EQ(CountryFileConverter::oneWord(in), out) << in;
    // The sign is flipped so east is positive, "-0.00" gives "0.00", and a leading zero is dropped
    // ("05.50" gives "-5.50").
    const std::pair<const char*, const char*> longitudes[] = {
        {"-19.28", "19.28"}, {"91.87", "-91.87"}, {"0.00", "0.00"}, {"-0.00", "0.00"}, {"05.50", "-5.50"},
    };
    for (const auto& [in, out] : longitudes)
        EXPECT_EQ(CountryFileConverter::eastPositive(in), out) << in;
}

} // namespace
