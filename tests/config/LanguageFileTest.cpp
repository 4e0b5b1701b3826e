/*
 * Checks how a language file is read into LanguageText and how a missing file is handled.
 * readLanguageEntries takes 340 entries in order and trims and fits each one to its field.
 * LoadLanguageFile looks for the file of a code in a folder. It asks through the notifier before
 * falling back to another file, and reports a fatal text when no file can be used.
 * FillLanguageList lists the codes found in a folder.
 */
#include "LanguageFile.h"
#include "LanguageList.h"
#include "LanguageText.h"
#include "RecordingNotifier.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Entries 1..count as "Entry n", CR LF after each.
std::string entries(int count, int from = 1) {
    std::string s;
    for (int n = from; n < from + count; ++n)
        s += "Entry " + std::to_string(n) + "\r\n";
    return s;
}

} // namespace

TEST(LanguageFile, ReadsThreeHundredFortyEntriesSkippingCommentsAndEmptyLines) {
    LanguageText t;
    // Both empty lines here follow a comment line and are skipped, and the 341st text line lies
    // past the last entry read.
    const std::string content = "# header\r\n\r\n" + entries(100) + "# a remark\r\n\r\n" + entries(240, 101) +
                                "Entry 341 is never read\r\n";
    ASSERT_TRUE(readLanguageEntries(content, t));
    EXPECT_EQ(t[1], "Entry 1");
    EXPECT_EQ(t[115], "Entry 115");
    EXPECT_EQ(t[101], "Entry 10"); // cut to its capacity of 8
    EXPECT_EQ(t[340], "Entry 340");
}

TEST(LanguageFile, AnEmptyLastLineIsAnEmptyEntryButAClosingCommentIsMissing) {
    LanguageText t;
    // After 339 entries an empty line is read as entry 340. A closing comment or no further line
    // at all leaves entry 340 missing, and the read fails.
    EXPECT_TRUE(readLanguageEntries(entries(339) + "\r\n", t));
    EXPECT_EQ(t[340], "");
    EXPECT_FALSE(readLanguageEntries(entries(339) + "# the end\r\n", t));
    EXPECT_FALSE(readLanguageEntries(entries(339), t));
}

TEST(LanguageFile, LineRules) {
    struct Case {
        std::string line;
        int entry;
        std::string expected;
    };
    // Worked: "Date" leaves 5 of 9 places blank, with 3 in front; "Comment" leaves 13 of 20 blank,
    // with 7 in front.
    const Case cases[] = {
        {"     ", 1, ""},                               // blanks make an empty entry
        {"Word {remark}", 1, "Word"},                   // comment after "{"
        {" #not a comment", 1, " #not a comment"},      // a blank first keeps "#"
        {"Tabs and blanks \t  ", 1, "Tabs and blanks"}, // trailing bytes up to 32 go
        {"\x83{abc {remark", 1, "\x83{abc"},            // Shift-JIS character ending in "{"
        {"\x96{whole line", 1, "\x96{whole line"},      // no " {": the line stays whole
        {"x\x83{y {z", 1, "x\x83{y"},
        {"Date and time!", 58, "Date and "},     // cut to the capacity of 9
        {"Date", 58, "   Date  "},               // centred in 9
        {"Comment", 59, "       Comment      "}, // centred in 20, the odd blank in front
        {"Logger", 60, "      Logger"},          // right-aligned in 12
        {"Call", 57, "Call       "},             // padded to 11
        {"DXCC", 82, "DXCC           "},         // padded to 15
    };
    for (const auto& c : cases) {
        // Every entry except the one under test holds a plain text, so a failing read can only
        // come from the tested line.
        std::string content;
        for (int n = 1; n <= 340; ++n)
            content += (n == c.entry ? c.line : "Entry " + std::to_string(n)) + "\r\n";
        LanguageText t;
        ASSERT_TRUE(readLanguageEntries(content, t)) << c.line;
        EXPECT_EQ(t[c.entry], c.expected) << c.line;
    }
}

TEST(LanguageFile, MissingFileWithYesTakesAnotherFileAndKeepsTheCode) {
    TempDir dir;
    writeBytes(dir / "VLNMSG83.ENU", entries(340));
    RecordingNotifier notifier;
    LanguageText t;
    // With the answer yes, the English file in the folder takes the place of the missing French
    // one. The question names the file that was looked for.
    const auto r = LoadLanguageFile(dir.path(), "FRA", t, notifier);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.file.filename(), "VLNMSG83.ENU");
    EXPECT_EQ(notifier.askedTexts(),
              (std::vector<std::string>{
                  "Language file VLNMSG83.FRA not found, try to find another language file ?"}));
    EXPECT_EQ(t[2], "Entry 2");
}

TEST(LanguageFile, FatalTexts) {
    struct Case {
        bool withEnglish;
        std::string englishContent;
        bool answer;
        std::string code;
        std::string fatal;
    };
    // There are three ways to fail: the user declines another file, no file exists at all, or the
    // English file holds only 200 of its 340 entries. Each failure shows its fatal text exactly
    // once.
    const Case cases[] = {
        {true, entries(340), false, "FRA", "Language file VLNMSG83.FRA not found, can't start VELUNA"},
        {false, "", true, "FRA", "No language file found, can't start VELUNA"},
        {true, entries(200), true, "ENU", "Missing line(s) in the language file, can't start VELUNA"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (c.withEnglish)
            writeBytes(dir / "VLNMSG83.ENU", c.englishContent);
        RecordingNotifier notifier;
        notifier.answer = c.answer;
        LanguageText t;
        // Entry 34 already holds a German text, yet each fatal text shown is the English one.
        t.set(34, "Fehler");
        const auto r = LoadLanguageFile(dir.path(), c.code, t, notifier);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fatalText, c.fatal);
        EXPECT_EQ(notifier.shownTexts(), (std::vector<std::string>{c.fatal}));
    }
}

TEST(LanguageFile, TheShippedEnglishFileLoadsWithEveryEntry) {
    RecordingNotifier notifier;
    LanguageText t;
    const auto r = LoadLanguageFile(VELUNA_DATA, "ENU", t, notifier);
    ASSERT_TRUE(r.ok) << r.fatalText;
    for (int n = 1; n <= LanguageText::kEntries; ++n)
        EXPECT_FALSE(t[n].empty()) << n;
    // The shipped text writes counts with a thousands separator.
    EXPECT_NE(t.lotwCountText(12345).find("12,345"), std::string::npos);
    EXPECT_NE(t.annSearchTitle().find("ANN"), std::string::npos);
}

TEST(LanguageList, ItemsNameKnownCodesAndKeepLongerRemainders) {
    TempDir dir;
    for (const char* name : {"VLNMSG83.ENU", "VLNMSG83.DEU", "VLNMSG83.ENU.OLD", "VLNMSG83.XYZ", "OTHER.TXT"})
        writeBytes(dir / name, "x");
    // Known codes carry their language name, a name with a longer remainder stays as it is, an
    // unknown code stays bare, and OTHER.TXT is not listed. The current code ENU is item 1.
    const auto list = FillLanguageList(dir.path(), "ENU");
    EXPECT_EQ(list.items,
              (std::vector<std::string>{"DEU (german/deutsch)", "ENU (english)", "ENU.OLD", "XYZ"}));
    EXPECT_EQ(list.selected, 1);
    // ENU.OLD yields the code ENU, and a code that has no file selects nothing, -1.
    EXPECT_EQ(languageCodeOfItem(list.items[2]), "ENU");
    EXPECT_EQ(FillLanguageList(dir.path(), "FRA").selected, -1);
}
