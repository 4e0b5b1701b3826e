/*
 * Tests CheckDXCC grading against the shipped country table, the call-pattern matcher, and the
 * check of a DXCC database's prefixes against COUNTRY.DAT. As the cases show, grade 5 marks a
 * sought call, 4 a new entity, 3 a band or mode never worked and 2 one worked but unconfirmed.
 * Grade 1 means nothing new or an alarm silenced by mode or pattern. Grade 0 comes from a
 * switched-off band and from the /MM call.
 */
#include "DxccCheck.h"
#include "CountryPrefixList.h"
#include "CountryTable.h"
#include "DxccPrefixCheck.h"
#include "LanguageText.h"
#include "PrefixResolver.h"
#include "RecordingNotifier.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Unlike the statistics helper, this one drops letters past the array ends. An empty lotw keeps
// the blank record's letters.
TDxccRec entity(const std::string& prefix, const std::string& paper, const std::string& lotw = "") {
    TDxccRec r = blankDxccRec();
    r.Prefix = padRight(prefix, 4);
    r.Name = padRight(prefix + " land", 20);
    for (std::size_t i = 0; i < paper.size() && i < r.Paper.size(); ++i)
        r.Paper[i] = paper[i];
    for (std::size_t i = 0; i < lotw.size() && i < r.Lotw.size(); ++i)
        r.Lotw[i] = lotw[i];
    return r;
}

class DxccCheckTest : public ::testing::Test {
protected:
    CountryTable table{std::filesystem::path(VELUNA_DATA) / "COUNTRY.DAT"};
    TSettings settings;
    PrefixResolver resolver{table, settings};
    DxccDatabase db;
    DxccCheck check{db, resolver, settings};

    DxccGrade grade(const std::string& call, int band, char mode, bool lotwUser = false) {
        // The call is padded to 12 characters. The last two fields come back as Grade and
        // LotwGrade when the resolved prefix has no record, as the F5XYZ case shows.
        return check.CheckDXCC({padRight(call, 12), band, mode, lotwUser, 1, 1});
    }
};

} // namespace

// Columns: CW SSB DI 160 80 40 30 20 17 15 12 10 6 2 SAT
TEST_F(DxccCheckTest, NewEntityAndTheModeSwitch) {
    db.append(entity("DL", "---------------"));
    auto g = grade("DL1ABC", 14, 'C');
    EXPECT_EQ(g.Grade, 4);
    EXPECT_EQ(g.Reason, "");
    EXPECT_EQ(g.Prefix, "DL");
    settings.BeepMode[0] = false; // no CW alarms
    g = grade("DL1ABC", 14, 'C');
    EXPECT_EQ(g.Grade, 1);
    EXPECT_EQ(g.Reason, "14"); // the band step's label stays
}

TEST_F(DxccCheckTest, ModeAndBandSteps) {
    struct Case {
        const char* paper;
        int band;
        char mode;
        int expectedGrade;
        const char* expectedReason;
    };
    // In the first case SSB is C and column 7 (20 m) is W, so the band step gives 2. Band 5 has no
    // column and keeps only its label with grade 1, and 145 falls in the SAT column.
    const Case cases[] = {
        {"WC-CCCCWCCCCCCC", 14, 'S', 2, "14"},   // SSB confirmed, 20 m only worked
        {"C--CCCCCCCCCCCC", 14, 'S', 3, "14"},   // SSB never worked; the confirmed band names itself
        {"CCCCCCCCCCCCCWC", 144, 'N', 2, "144"}, // 2 m: no mode step, the 2 m column
        {"CCCCCCCCCCCCCCC", 5, 'S', 1, "5"},     // 60 m has no column: the label only
        {"CCCCCCCCCCCCCCC", 14, 'C', 1, "14"},   // confirmed everywhere
        {"CCCCCCCCCCCCCC-", 145, 'N', 3, "SAT"},
    };
    db.append(entity("DL", "CCCCCCCCCCCCCCC"));
    for (const auto& c : cases) {
        // record() counts from 1, and each case overwrites the single record.
        db.record(1) = entity("DL", c.paper);
        const auto g = grade("DL1ABC", c.band, c.mode);
        EXPECT_EQ(g.Grade, c.expectedGrade) << c.paper << " " << c.band;
        EXPECT_EQ(g.Reason, c.expectedReason) << c.paper << " " << c.band;
    }
}

TEST_F(DxccCheckTest, SwitchedOffBandGivesNoAlarm) {
    db.append(entity("DL", "CCCCCCC-CCCCCCC"));
    // With index 4 of BeepBandHF (14 MHz) off, even an unworked band gives 0.
    settings.BeepBandHF[4] = false; // 14 MHz
    EXPECT_EQ(grade("DL1ABC", 14, 'C').Grade, 0);
}

TEST_F(DxccCheckTest, LotwGradeOnlyForUsersAndWithLotwAlarms) {
    db.append(entity("DL", "CCCCCCCCCCCCCCC", "CCCCCCC-CCCCCCC"));
    // The LoTW grade follows the Lotw letters, here '-' on 20 m. It does so only for a LoTW user
    // with LotwAlarms on; otherwise it stays 1, and the paper grade is not touched.
    EXPECT_EQ(grade("DL1ABC", 14, 'C', true).LotwGrade, 1); // LoTW alarms off by default
    settings.LotwAlarms = true;
    auto g = grade("DL1ABC", 14, 'C', true);
    EXPECT_EQ(g.LotwGrade, 3);
    EXPECT_EQ(g.LotwReason, "14");
    EXPECT_EQ(g.Grade, 1);
    EXPECT_EQ(grade("DL1ABC", 14, 'C', false).LotwGrade, 1);
}

TEST_F(DxccCheckTest, ListsUnknownCallsAndMissingEntities) {
    db.append(entity("DL", "---------------"));
    // A sought call gives 5, and a no-alarm pattern forces 1 even for a new entity.
    settings.SeekCalls = {"*ABC        "};
    EXPECT_EQ(grade("DL1ABC", 14, 'C').Grade, 5);
    settings.SeekCalls.clear();
    settings.NoAlarmCalls = {"DL*         "};
    EXPECT_EQ(grade("DL1ABC", 14, 'C').Grade, 1);
    settings.NoAlarmCalls.clear();
    auto g = grade("W1ABC/MM", 14, 'C');
    EXPECT_EQ(g.Grade, 0);
    EXPECT_EQ(g.LotwGrade, 0);
    g = check.CheckDXCC({padRight("F5XYZ", 12), 14, 'C', false, 3, 2}); // F is not in the database
    EXPECT_EQ(g.Grade, 3);
    EXPECT_EQ(g.LotwGrade, 2);
    EXPECT_EQ(g.Prefix, "F");
}

// Patterns are padded to 12 characters and take four forms: an exact call, "*X" matching the end,
// "*X*" matching anywhere and "X*" matching the start. "*AB" fails because ABC does not end in AB.
TEST(CallPattern, TheFourForms) {
    const std::string call = padRight("DL1ABC", 12);
    EXPECT_TRUE(matchesCallPattern(padRight("DL1ABC", 12), call));
    EXPECT_FALSE(matchesCallPattern(padRight("DL1AB", 12), call));
    EXPECT_TRUE(matchesCallPattern(padRight("*ABC", 12), call));
    EXPECT_FALSE(matchesCallPattern(padRight("*AB", 12), call));
    EXPECT_TRUE(matchesCallPattern(padRight("*1AB*", 12), call));
    EXPECT_FALSE(matchesCallPattern(padRight("*1AC*", 12), call));
    EXPECT_TRUE(matchesCallPattern(padRight("DL*", 12), call));
    EXPECT_FALSE(matchesCallPattern(padRight("DK*", 12), call));
}

TEST(DxccPrefixCheck, RepairsALoneSyAndReportsEverythingElse) {
    TempDir dir;
    writeBytes(dir / "COUNTRY.DAT", "#DL#\r\nDL   Germany   28 14 -1.0 51.00 10.00\r\n"
                                    "#SV/A#\r\nSV/A Mount-Athos 28 20 -2.0 40.00 24.00\r\n");
    CountryPrefixList prefixes;
    ASSERT_TRUE(prefixes.LoadCountryPrefixes(dir / "COUNTRY.DAT"));
    LanguageText texts;
    texts.set(106, "Unknown prefixes");
    RecordingNotifier notifier;

    DxccDatabase db;
    db.append(entity("DL", "---------------"));
    db.append(entity("SY", "W--------------"));
    // SY is the only unknown prefix, so it becomes SV/A with its letters kept and is saved at
    // once, with nothing reported.
    EXPECT_TRUE(CheckDxccPrefixes(db, prefixes, dir.path(), texts, notifier).empty());
    EXPECT_TRUE(notifier.shown().empty());
    EXPECT_EQ(db.record(db.findExact("SV/A")).Paper[0], 'W');
    EXPECT_TRUE(std::filesystem::exists(dir / "DXCC.DAT")); // saved at once

    DxccDatabase two;
    two.append(entity("SY", "---------------"));
    two.append(entity("XX9", "---------------"));
    TDxccRec gone = entity("Y2", "---------------");
    gone.Name = padRight("*East Germany", 20);
    two.append(gone);
    // With XX9 also unknown, SY is reported instead of repaired. The '*'-named Y2 is left out, and
    // text 106 lists the prefixes joined by commas.
    EXPECT_EQ(CheckDxccPrefixes(two, prefixes, dir.path(), texts, notifier),
              (std::vector<std::string>{"SY", "XX9"}));
    EXPECT_EQ(notifier.shownTexts(), (std::vector<std::string>{"Unknown prefixes: SY,XX9"}));
    EXPECT_EQ(two.findExact("SV/A"), 0);
}

TEST(DxccPrefixCheck, ShippedDatabaseAgreesWithTheShippedCountryTable) {
    CountryPrefixList prefixes;
    ASSERT_TRUE(prefixes.LoadCountryPrefixes(std::filesystem::path(VELUNA_DATA) / "COUNTRY.DAT"));
    TempDir dir;
    std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / "DXCC.RAW", dir / "DXCC.DAT");
    DxccDatabase db;
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    LanguageText texts;
    RecordingNotifier notifier;
    EXPECT_TRUE(CheckDxccPrefixes(db, prefixes, dir.path(), texts, notifier).empty());
    EXPECT_TRUE(notifier.shown().empty());
}
