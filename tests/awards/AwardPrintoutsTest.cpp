/*
 * Tests the print layer. PrintPager cuts a PrintJob of title, headings and lines into pages of a
 * given length, each with a header of fixed width. AwardPrintouts builds such jobs from DXCC and
 * IOTA databases, their statistics and prefix lists. splitPages and linesOf take the pager's text
 * apart on form feeds and CR LF, so the tests can check each page line by line. In the expected
 * strings, the language texts appear as "Text N".
 */
#include "AwardPrintouts.h"
#include "AwardTitles.h"
#include "AwardsTestSupport.h"
#include "IotaDatabase.h"
#include "PrintPager.h"
#include "TSettings.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// 2026-12-12 12:34 as days since 1899-12-30.
constexpr double kDateTime = 46368.0 + (12 * 60 + 34) / 1440.0;

// Each page is the text up to its form feed. Text after the last form feed is dropped, and the
// EXPECT flags it.
std::vector<std::string> splitPages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t at = 0;
    for (std::size_t ff; (ff = text.find('\f', at)) != std::string::npos; at = ff + 1)
        pages.push_back(text.substr(at, ff - at));
    EXPECT_EQ(at, text.size()) << "the text ends with a form feed";
    return pages;
}

// Any rest after the last CR LF is dropped in the same way, and the EXPECT flags it.
std::vector<std::string> linesOf(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = page.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(page.substr(at, end - at));
    EXPECT_EQ(at, page.size()) << "every line ends with CR LF";
    return lines;
}

// The header line, an empty line, the headings and the rule of 80 '=' take four of the 10 lines,
// leaving 6 job lines a page. So the 25 lines fill pages of 6, 6, 6, 6 and 1, and page p begins
// with line p * 6 + 1.
TEST(PrintPager, EveryPageHasItsHeaderAndHoldsPrLenLines) {
    PrintJob job{"DXCC status of DL1ABC", "Pfx  Name", {}};
    for (int n = 1; n <= 25; ++n)
        job.lines.push_back({"line " + std::to_string(n)});
    const PrintPager pager(10, "DL1ABC/P", kDateTime);
    const auto pages = splitPages(pager.text(job));
    ASSERT_EQ(pages.size(), 5u); // 6 lines of the job on each page of 10
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto lines = linesOf(pages[p]);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_LE(lines.size(), 10u);
        EXPECT_EQ(lines[0].size(), PrintPager::kWidth);
        EXPECT_TRUE(lines[0].starts_with("2026-12-12 12:34   DXCC status of DL1ABC   DL1ABC ")) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(" " + std::to_string(p + 1))) << lines[0];
        // The header shows the call without its "/P" suffix.
        EXPECT_EQ(lines[0].find("/P"), std::string::npos);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "Pfx  Name");
        EXPECT_EQ(lines[3], std::string(80, '='));
        EXPECT_EQ(lines[4], "line " + std::to_string(p * 6 + 1));
    }
    EXPECT_EQ(linesOf(pages[4]).back(), "line 25");
}

// An empty job still prints one page of header. A length of 3 leaves no room after the four header
// lines, yet each page still takes one job line, so two lines make two pages.
TEST(PrintPager, AnEmptyJobPrintsOnePageAndATinyPageLengthStillPrintsALineAPage) {
    const PrintPager pager(3, "W1AW", kDateTime);
    EXPECT_EQ(splitPages(pager.text(PrintJob{"T", "H", {}})).size(), 1u);
    EXPECT_EQ(splitPages(pager.text(PrintJob{"T", "H", {{"a"}, {"b"}}})).size(), 2u);
}

TEST(PrintPager, ALongTitleKeepsTheNumberAfterIt) {
    const PrintPager pager(56, "W1AW", kDateTime);
    // A 70-character title does not push out the end of the line: the call and the page number
    // still close it.
    const std::string line = pager.headerLine(std::string(70, 'T'), 12);
    EXPECT_TRUE(line.ends_with("W1AW   12")) << line;
    // Day 0 is 1899-12-30, and 25569.5 is noon on 1970-01-01, the same day count as kDateTime.
    EXPECT_EQ(PrintPager::dateTimeText(0), "1899-12-30 00:00");
    EXPECT_EQ(PrintPager::dateTimeText(25569.5), "1970-01-01 12:00");
}

class Printouts : public ::testing::Test {
protected:
    // The own call set here is what the expected titles show as DL1ABC.
    Printouts() { settings.MyCall = "DL1ABC"; }
    TSettings settings;
    LanguageText texts = numberedTexts();
};

// The paper line shows the paper letters, with the lowercase 'c' of SAT printed as C. In Both, CW
// shows LoTW's C over paper's W, and 2 m shows LoTW's A.
TEST_F(Printouts, TheDxccDatabaseLinesShowTheLettersOfTheDisplay) {
    TDxccRec k = dxcc("K", "USA");
    k.Paper[dcCW] = 'W';
    k.Paper[dcSAT] = 'c';
    k.Lotw[dcCW] = 'C';
    k.Lotw[dc2] = 'A';
    const auto paper = AwardPrintouts::dxccDatabase({k}, DxccDisplay::Paper, settings, texts);
    EXPECT_EQ(paper.title, "Text 80 DL1ABC   (Text 84)");
    EXPECT_EQ(paper.headings, "Pfx  Text 82               CW SSB DI 160 80 40 30 20 17 15 12 10  6  2 SAT");
    ASSERT_EQ(paper.lines.size(), 1u);
    EXPECT_EQ(paper.lines[0].text,
              "K    USA                    W   -  -   -  -  -  -  -  -  -  -  -  -  -   C");
    EXPECT_LE(paper.headings.size(), 80u);
    const auto both = AwardPrintouts::dxccDatabase({k}, DxccDisplay::Both, settings, texts);
    EXPECT_EQ(both.title, "Text 80 DL1ABC   (Text 84 + LoTW)  (Text 81)");
    EXPECT_EQ(both.lines[0].text,
              "K    USA                    C   -  -   -  -  -  -  -  -  -  -  -  -  A   C");
    EXPECT_EQ(AwardPrintouts::dxccDatabase({k}, DxccDisplay::Lotw, settings, texts).title,
              "Text 80 DL1ABC   (LoTW)");
    // With the language JPN, the window title puts the call before the text.
    settings.Language = "JPN";
    EXPECT_EQ(AwardTitles::dxccWindow(settings, texts, DxccDisplay::Lotw), "DL1ABC Text 80   (LoTW)");
}

TEST_F(Printouts, TheIotaDatabasePrintsTheIssuedReferences) {
    IotaDatabase db;
    db.assign(rawRecords());
    // Record 5 shows up on lines[4], so the issued references are printed from record 1 on.
    db.setStatus(5, 'C');
    const auto job = AwardPrintouts::iotaDatabase(db, settings, texts);
    EXPECT_EQ(job.title, "Text 107 DL1ABC");
    EXPECT_EQ(job.lines.size(), 1200u);
    EXPECT_EQ(job.lines[4].text, "EU-005     C    R0    Raw EU-005" + std::string(40, ' ') + "  B");
    EXPECT_LE(job.lines[4].text.size(), 80u);
}

TEST_F(Printouts, TheStatisticsTablesAndTheAwards) {
    const auto dx =
        DxccStatistics::compute({dxcc("K", "USA"), dxcc("Y2", "*German Dem. Rep.")}, DxccDisplay::Paper);
    // The Deleted group holds only Y2, so its entity count is 1. It has two lines and then 17
    // rows, and the 160-6 m row shows 10 under '-', one entity times the ten bands from 160 m to 6
    // m.
    const auto job = AwardPrintouts::dxccStatistics(dx, DxccGroup::Deleted, DxccDisplay::Paper, texts);
    EXPECT_EQ(job.title, "Text 95   (Text 84)");
    EXPECT_EQ(job.headings, "Text 103        QSO    QSL      -      W      C      A");
    ASSERT_EQ(job.lines.size(), 2u + 17u);
    EXPECT_EQ(job.lines[0].text, "Text 98   Text 96: 1");
    EXPECT_EQ(job.lines[2].text, "Text 100          0      0      1      0      0      0");
    EXPECT_EQ(job.lines[18].text, "160-6 m           0      0     10      0      0      0");

    IotaDatabase db;
    db.assign(rawRecords());
    const auto iota = IotaStatistics::compute(db, {180, 135, 50, 200, 250, 285, 100});
    auto awards = IotaAwardStates::compute(iota);
    // The first two states are forced: Reached prints bold with [X] and WithinReach prints italic.
    // The first award left as computed, on lines[15], prints struck out.
    awards[0].state = AwardState::Reached;
    awards[1].state = AwardState::WithinReach;
    const auto ij = AwardPrintouts::iotaStatistics(iota, awards, texts);
    EXPECT_EQ(ij.title, "Text 111");
    EXPECT_EQ(ij.headings, "                  #    QSO    QSL      -      W      C      A");
    EXPECT_EQ(ij.lines[3].text, "EU              178      0      0    178      0      0      0");
    EXPECT_EQ(ij.lines[10].text.substr(0, 5), "EU-SA");
    EXPECT_EQ(ij.lines[12].text, "Text 112");
    EXPECT_EQ(ij.lines[13].text, "[X] IOTA 100");
    EXPECT_EQ(ij.lines[13].style, PrintStyle::Bold);
    EXPECT_EQ(ij.lines[14].style, PrintStyle::Italic);
    EXPECT_EQ(ij.lines[15].text, "[ ] IOTA 300");
    EXPECT_EQ(ij.lines[15].style, PrintStyle::StruckOut);
    EXPECT_EQ(ij.lines[20].text, "[ ] 750 isl. Plate");
}

// Odd n gives K and even n gives VP8S. So the 31st prefix, n = 30, is a VP8S standing alone on the
// third line, since (31 - 1) div 15 + 1 = 3.
TEST_F(Printouts, AListPutsFifteenPrefixesOnALine) {
    std::vector<std::string> prefixes;
    for (int n = 0; n < 31; ++n)
        prefixes.push_back(n % 2 ? "K" : "VP8S");
    const auto job = AwardPrintouts::countList(AwardTitles::dxccList(texts, dsMixed, StatColumn::Qsl),
                                               prefixes, AwardPrintouts::kPrefixesPerLine);
    EXPECT_EQ(job.title, "Text 100 - QSL");
    EXPECT_EQ(job.headings, "31");
    ASSERT_EQ(job.lines.size(), 3u); // (31 - 1) div 15 + 1
    // Each prefix takes five columns, so "K" is followed by four spaces; the headings carry the
    // count, 31.
    EXPECT_TRUE(job.lines[0].text.starts_with("VP8S K    VP8S"));
    EXPECT_EQ(job.lines[2].text, "VP8S");
    EXPECT_EQ(AwardTitles::iotaList(texts, isBritish, StatColumn::Worked), "Text 113 BI - W");
}

} // namespace
