/*
 * Tests the country-table update on a temporary folder. Each apply gets a fresh CountryFileUpdate
 * over the folder, a four-entity DXCC database and a text table, and hands it a whole country file
 * as one string. A good file must replace COUNTRY.DAT, keep the earlier bytes as COUNTRY.BAK and
 * warn about database prefixes the new table lacks. Input that is not a whole country file must
 * leave both files as they were and show no box.
 */
#include "CountryFileUpdate.h"
#include "DxccDatabase.h"
#include "LanguageText.h"
#include "RecordingNotifier.h"
#include "TempDir.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kCty = std::filesystem::path(VELUNA_FIXTURES) / "callsign/cty";
const std::filesystem::path kData = VELUNA_DATA;

// Builds a minimal DXCC entity from a prefix, padding the prefix to 4 characters and the name to
// 20, so "DL" gives "DL  " and "DL land" followed by 13 spaces.
TDxccRec entity(const std::string& prefix) {
    TDxccRec r = blankDxccRec();
    r.Prefix = padRight(prefix, 4);
    r.Name = padRight(prefix + " land", 20);
    return r;
}

class CountryFileUpdateTest : public ::testing::Test {
protected:
    // Text 106 is the heading of the unknown-prefix warning, as the expected box "Unknown
    // prefixes: DL" shows; the four entities are the prefixes the new table is checked against.
    CountryFileUpdateTest() {
        texts.set(106, "Unknown prefixes");
        for (const char* prefix : {"K", "YU6", "DL", "CE9"})
            dxcc.append(entity(prefix));
    }
    CountryFileUpdateResult apply(const std::string& countryFile) {
        return CountryFileUpdate(dir.path(), dxcc, texts, notifier).apply(countryFile);
    }

    TempDir dir;
    DxccDatabase dxcc;
    LanguageText texts;
    RecordingNotifier notifier;
};

TEST_F(CountryFileUpdateTest, ReplacesTheTableKeepsTheOldOneAndReportsTheEntitiesItLacks) {
    // The table in place as the converter once made it, Montenegro's key catching YU6 calls.
    std::string old = readBytes(kCty / "COUNTRY.DAT.expected");
    // Widening the "#4O#" key to "#YU6#4O#" makes the old table differ from the expected output,
    // so the checks below prove the file was rewritten and the backup holds the old bytes.
    old.replace(old.find("#4O#"), 4, "#YU6#4O#");
    writeBytes(dir / "COUNTRY.DAT", old);

    const auto result = apply(readBytes(kCty / "cty.dat"));
    ASSERT_TRUE(result.replaced) << result.error;
    EXPECT_EQ(result.entities, 8);
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), readBytes(kCty / "COUNTRY.DAT.expected"));
    EXPECT_EQ(readBytes(dir / "COUNTRY.BAK"), old);
    EXPECT_EQ(result.missing, std::vector<std::string>{"DL"});
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Warning, "Unknown prefixes: DL"}}));
}

TEST_F(CountryFileUpdateTest, InputThatIsNoWholeCountryFileChangesNothing) {
    const std::string shipped = readBytes(kData / "COUNTRY.DAT");
    writeBytes(dir / "COUNTRY.DAT", shipped);
    const std::string whole = readBytes(kCty / "cty.dat");
    struct Case {
        std::string input;
        const char* reason;
    };
    const Case cases[] = {
        {whole.substr(0, whole.find("K0(4)")), "ends in the middle of K"},
        {whole.substr(0, whole.find("13:  73:")), "ends in the middle of an entity line"},
        {"", "no entity"},
        {std::string("\x1f\x8b\x08\0\0\0", 6), "binary data"},
        {"<html><body>Not found</body></html>\n", "not an entity line"},
        // Whole entities, but far fewer than the table in place holds: a file cut between two entities.
        {whole, "it looks cut short"},
    };
    // All cases share one folder, so a case that wrote anything would also break the checks of
    // every case after it.
    for (const Case& c : cases) {
        const auto result = apply(c.input);
        EXPECT_FALSE(result.replaced) << c.reason;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), shipped) << c.reason;
        EXPECT_FALSE(std::filesystem::exists(dir / "COUNTRY.BAK")) << c.reason;
    }
    EXPECT_TRUE(notifier.boxes().empty());
}

} // namespace
