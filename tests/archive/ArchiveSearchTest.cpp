/*
 * Checks the archive search and its helpers against small archives that the support header writes
 * into a temporary folder. Fixture tests write records oldest first and fill a SearchCriteria for
 * one scope through a setter lambda. They then run ArchiveSearch over the folder and compare the
 * trimmed call or sender columns of the rows, which come back newest first. Ticked criteria
 * combine, while unticked ones and ones foreign to the scope are ignored; results stop at 10 000
 * rows or when the block callback returns false. The free tests cover sortSearchRows on its six
 * sort keys and the page layout of searchReport.
 */
#include "ArchiveSearch.h"
#include "ArchiveTestSupport.h"
#include "LanguageText.h"
#include "SearchReport.h"
#include "SearchResultSort.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The calls (columns 12-23, trimmed) of result rows.
std::vector<std::string> calls(const std::vector<std::string>& rows) {
    // dxRecord pads the frequency to 11 characters, so the call starts in column 12 and fills 12
    // columns.
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(trim(column(r, 12, 23)));
    return out;
}

// In a messageRecord the date (9), a blank, the time (5) and a blank take columns 1-16, and the
// sender is padded to 9 characters, so it sits in columns 17-25.
std::vector<std::string> senders(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(trim(column(r, 17, 25)));
    return out;
}

class ArchiveSearchTest : public ::testing::Test {
protected:
    // Builds DX-scope criteria, lets the caller tick and fill them, and runs a new ArchiveSearch
    // over the fixture folder without a progress callback.
    SearchOutcome dx(const std::function<void(SearchCriteria&)>& set) {
        SearchCriteria criteria(SearchScope::Dx);
        set(criteria);
        return ArchiveSearch(dir.path()).run(criteria);
    }

    // gtest builds a new fixture for each test, so each test gets its own TempDir for its
    // archives.
    TempDir dir;
};

} // namespace

// A "*" at the start or end lets the call begin or end anywhere, while a pattern without one must
// equal the whole call. So "DL" finds nothing although two calls begin with it, and "*1AW" finds
// VE3/W1AW and W1AW but not W1AW/P. Expected lists are newest first: "DL*" gives the third record,
// DL2XYZ/P, before the first, DL1ABC.
TEST_F(ArchiveSearchTest, CallsignPatterns) {
    // Oldest first in the file; the search lists the newest first.
    writeArchive(dir.path(), ArchiveKind::Dx,
                 {dxRecord("14025.0", "DL1ABC"), dxRecord("14026.0", "EA8DL"), dxRecord("7005.0", "DL2XYZ/P"),
                  dxRecord("7006.0", "W1AW"), dxRecord("3505.0", "W1AW/P"), dxRecord("3506.0", "VE3/W1AW"),
                  dxRecord("21005.0", "F5DL/P"), dxRecord("21006.0", "DK1AWX"), dxRecord("21007.0", "w1aw/4"),
                  dxRecord("21008.0", "W1AX")});
    const struct {
        const char* pattern;
        std::vector<std::string> calls;
    } cases[] = {
        {"DL*", {"DL2XYZ/P", "DL1ABC"}},
        {"*/P", {"F5DL/P", "W1AW/P", "DL2XYZ/P"}},
        {"*1AW*", {"w1aw/4", "DK1AWX", "VE3/W1AW", "W1AW/P", "W1AW"}},
        {"*1AW", {"VE3/W1AW", "W1AW"}},
        {"W1AW", {"W1AW"}},
        {"w1aw/4", {"w1aw/4"}}, // inputs are taken in upper case, calls compared without regard to case
        {"W1AW/P/EXTRA/LONG", {}},
        {"DL", {}},
    };
    // Every pattern here, including those with no hit, ends with Finished; an empty result is not
    // a separate status.
    for (const auto& c : cases) {
        const auto outcome = dx([&](SearchCriteria& s) { s.setCall(true, c.pattern); });
        EXPECT_EQ(outcome.status, SearchStatus::Finished) << c.pattern;
        EXPECT_EQ(calls(outcome.rows), c.calls) << c.pattern;
    }
}

TEST_F(ArchiveSearchTest, BandsIncludeTheirBounds) {
    writeArchive(dir.path(), ArchiveKind::Dx,
                 {dxRecord("18067.9", "A1"), dxRecord("18068.0", "A2"), dxRecord("18110.0", "A3"),
                  dxRecord("18168.0", "A4"), dxRecord("18168.1", "A5"), dxRecord("5249.9", "B1"),
                  dxRecord("5250.0", "B2"), dxRecord("5357.0", "B3"), dxRecord("5450.0", "B4"),
                  dxRecord("136.5", "C1"), dxRecord("144300.0", "D1"), dxRecord("10368100.0", "E1"),
                  dxRecord("10125.0", "F1")});
    const struct {
        const char* band;
        std::vector<std::string> calls;
    } cases[] = {
        {"18", {"A4", "A3", "A2"}},
        {"5", {"B4", "B3", "B2"}},
        {"0.136", {"C1"}},
        {"144", {"D1"}},
        {"10000", {"E1"}},
        {"10", {"F1"}},
        {"24", {}},
    };
    for (const auto& c : cases) {
        const auto outcome = dx([&](SearchCriteria& s) { s.setBand(true, c.band); });
        EXPECT_EQ(outcome.status, SearchStatus::Finished) << c.band;
        EXPECT_EQ(calls(outcome.rows), c.calls) << c.band;
    }
    // These band texts end the search with InvalidBand rather than with an empty Finished result.
    for (const char* invalid : {"3", "abc", "14.5", "2.5"})
        EXPECT_EQ(dx([&](SearchCriteria& s) { s.setBand(true, invalid); }).status, SearchStatus::InvalidBand)
            << invalid;
}

TEST_F(ArchiveSearchTest, DxRemarksAreFoundInTheCommentOnly) {
    // Before the comment come 11 + 12 + 9 + 1 + 5 + 1 = 39 characters, so it begins in column 40.
    // dxRecord cuts it to 31 characters, so it ends in column 70. The 29 dots of the last record
    // push "ZQ" into columns 69-70, and its spotter "W1" gets its "<" in column 76.
    writeArchive(dir.path(), ArchiveKind::Dx,
                 {dxRecord("14025.0", "DL1ABC", "up 5 tnx"), dxRecord("14026.0", "K1AB", "cq dl1"),
                  dxRecord("14027.0", "G3DEC", "pse qrz"), dxRecord("14028.0", "DL1XYZ", "QSX DL1ABC now"),
                  dxRecord("14029.0", "N1", std::string(29, '.') + "ZQ", "W1")});
    const struct {
        const char* remark;
        std::vector<std::string> calls;
    } cases[] = {
        {"UP 5", {"DL1ABC"}},        // any case in the comment
        {"DL1", {"DL1XYZ", "K1AB"}}, // not the DL1 of a callsign column
        {"DEC", {}},                 // neither the date's month nor the call G3DEC
        {"1234Z", {}},               // nor the time
        {"ZQ", {"N1"}},              // starting in column 69
        {"W1", {}},                  // a spotter tag from column 71 on is not part of the comment
    };
    for (const auto& c : cases)
        EXPECT_EQ(calls(dx([&](SearchCriteria& s) { s.setRemark(true, c.remark); }).rows), c.calls)
            << c.remark;
}

TEST_F(ArchiveSearchTest, DxLoggersAreFoundInTheSpotterTag) {
    // The spotter tag "<" + spotter + ">" ends in column 79, so a spotter of length l has its "<"
    // in column 78 - l: column 74 for K1AB and 69 for DL1ABC-12. An exact logger must equal the
    // whole spotter in any case, so "DL1ABC" finds dl1abc and DL1ABC but not DL1ABC-12.
    writeArchive(dir.path(), ArchiveKind::Dx,
                 {dxRecord("14025.0", "A1", "cq", "K1AB"), dxRecord("14026.0", "A2", "cq", "DL1ABC-12"),
                  dxRecord("14027.0", "A3", "cq", "DL1ABC"), dxRecord("14028.0", "A4", "cq", "dl1abc")});
    const struct {
        const char* logger;
        std::vector<std::string> calls;
    } cases[] = {
        {"K1AB", {"A1"}},
        {"DL1ABC", {"A4", "A3"}},
        // Longer than 8 characters: its "<" lies before column 70.
        {"DL1ABC-12", {}},
        {"DL1ABC*", {"A4", "A3"}},
        {"*ABC-12", {"A2"}},
        {"*1ABC*", {"A4", "A3", "A2"}},
        {"*1AB", {"A1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calls(dx([&](SearchCriteria& s) { s.setLogger(true, c.logger); }).rows), c.calls)
            << c.logger;
}

// Each record but the first fails exactly one criterion: the second is on 7 MHz, the third says
// "qrt" and the fourth was spotted by W1XX. So only a record that meets every ticked criterion is
// listed, and the ticked group has no effect on DX spots.
TEST_F(ArchiveSearchTest, CriteriaCombine) {
    writeArchive(dir.path(), ArchiveKind::Dx,
                 {dxRecord("14025.0", "DL1ABC", "cq", "K1AB"), dxRecord("7005.0", "DL1ABC", "cq", "K1AB"),
                  dxRecord("14025.0", "DL1ABC", "qrt", "K1AB"), dxRecord("14025.0", "DL1ABC", "cq", "W1XX")});
    const auto outcome = dx([](SearchCriteria& s) {
        s.setCall(true, "DL*");
        s.setBand(true, "14");
        s.setRemark(true, "CQ");
        s.setLogger(true, "K1AB");
        s.setGroup(true, "IGNORED"); // no group in DX spots
    });
    ASSERT_EQ(outcome.rows.size(), 1u);
    EXPECT_EQ(outcome.rows[0], dxRecord("14025.0", "DL1ABC", "cq", "K1AB"));
}

// 25 000 matches exceed the 10 000-row limit, so the search ends with LimitReached and keeps the
// newest: N24999 down to N15000, since 25 000 - 10 000 = 15 000.
TEST_F(ArchiveSearchTest, TheNewestTenThousandOfManyMatches) {
    std::vector<std::string> records;
    for (int i = 0; i < 25000; ++i)
        records.push_back(dxRecord("14025.0", "N" + std::to_string(i)));
    writeArchive(dir.path(), ArchiveKind::Dx, records);

    std::vector<std::size_t> seen;
    SearchCriteria criteria(SearchScope::Dx);
    criteria.setCall(true, "N*");
    // After each block of 1000 rows the callback gets the rows found so far and returns true to go
    // on. It is called nine times, with 1000 to 9000 rows, and not again when the limit is hit at
    // 10 000.
    auto outcome = ArchiveSearch(dir.path()).run(criteria, [&](const std::vector<std::string>& rows) {
        seen.push_back(rows.size());
        return true;
    });
    EXPECT_EQ(outcome.status, SearchStatus::LimitReached);
    ASSERT_EQ(outcome.rows.size(), 10000u);
    EXPECT_EQ(calls({outcome.rows.front()}), std::vector<std::string>{"N24999"});
    EXPECT_EQ(calls({outcome.rows.back()}), std::vector<std::string>{"N15000"});
    EXPECT_EQ(seen, (std::vector<std::size_t>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}));

    // Without a criterion every record matches: the newest are listed, up to 10 000.
    outcome = ArchiveSearch(dir.path()).run(SearchCriteria(SearchScope::Dx));
    EXPECT_EQ(outcome.rows.size(), 10000u);
    EXPECT_EQ(outcome.rows.front(), records.back());
    // writeArchive truncates the file, so only these three records remain. With fewer than 10 000
    // matches the status is Finished and the rows are the whole file in reverse.
    writeArchive(dir.path(), ArchiveKind::Dx, {records[0], records[1], records[2]});
    outcome = ArchiveSearch(dir.path()).run(SearchCriteria(SearchScope::Dx));
    EXPECT_EQ(outcome.status, SearchStatus::Finished);
    EXPECT_EQ(outcome.rows, (std::vector<std::string>{records[2], records[1], records[0]}));
}

// The callback returns false after the first block, which cancels the search but keeps that block.
// That is the 1000 newest of 2500 records, records[2499] down to records[1500].
TEST_F(ArchiveSearchTest, CancelStopsAfterABlock) {
    std::vector<std::string> records;
    for (int i = 0; i < 2500; ++i)
        records.push_back(dxRecord("14025.0", "N" + std::to_string(i)));
    writeArchive(dir.path(), ArchiveKind::Dx, records);
    int blocks = 0;
    const auto outcome =
        ArchiveSearch(dir.path()).run(SearchCriteria(SearchScope::Dx), [&](const std::vector<std::string>&) {
            ++blocks;
            return false;
        });
    EXPECT_EQ(outcome.status, SearchStatus::Cancelled);
    EXPECT_EQ(blocks, 1);
    ASSERT_EQ(outcome.rows.size(), 1000u);
    EXPECT_EQ(outcome.rows.back(), records[1500]);
}

// messageRecord puts the group, padded to 10, in columns 27-36 with the text after it, and only
// chat records here carry one. The group is matched without regard to case and allows a trailing
// "*", and the logger criterion is matched against the sender.
TEST_F(ArchiveSearchTest, MessagesAreSearchedBySenderGroupAndText) {
    writeArchive(
        dir.path(), ArchiveKind::Chat,
        {messageRecord("DL1ABC", "hello all", "DXGROUP"), messageRecord("QSL1", "any qsl news", "CONTEST"),
         messageRecord("K1AB/P", "qrv now", "DXGROUP"), messageRecord("W1AW", "DXGROUP meets", "OTHER")});
    const auto chat = [&](const std::function<void(SearchCriteria&)>& set) {
        SearchCriteria criteria(SearchScope::Chat);
        set(criteria);
        return senders(ArchiveSearch(dir.path()).run(criteria).rows);
    };
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setGroup(true, "dxgroup"); }),
              (std::vector<std::string>{"K1AB/P", "DL1ABC"}));
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setGroup(true, "DX*"); }),
              (std::vector<std::string>{"K1AB/P", "DL1ABC"}));
    // A group left from an earlier search counts only while its box is ticked.
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setGroup(false, "DXGROUP"); }).size(), 4u);
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setLogger(true, "*/P"); }), std::vector<std::string>{"K1AB/P"});
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setLogger(true, "DL1ABC"); }),
              std::vector<std::string>{"DL1ABC"});
    // The remark is looked for after column 26: in the group and the text, not in the sender.
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setRemark(true, "QSL"); }), std::vector<std::string>{"QSL1"});
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setRemark(true, "DXGROUP"); }),
              (std::vector<std::string>{"W1AW", "K1AB/P", "DL1ABC"}));
    // A call pattern belongs to DX spots only.
    EXPECT_EQ(chat([](SearchCriteria& s) { s.setCall(true, "NOTHING"); }).size(), 4u);

    // A talk record has no group, so the remark is found in the text right after the sender.
    writeArchive(dir.path(), ArchiveKind::Talk, {messageRecord("DL1ABC", "qsl via bureau")});
    SearchCriteria talk(SearchScope::Talk);
    talk.setRemark(true, "VIA");
    EXPECT_EQ(ArchiveSearch(dir.path()).run(talk).rows.size(), 1u);
}

// The LanguageText entries are set here by number, and searchMessage picks one by status.
// CannotOpen adds ": " and the archive's file name, an empty file gives the empty-archive text, an
// archive with no match gives the no-match text, and a bad band gives the band text.
TEST_F(ArchiveSearchTest, OutcomesWithoutRowsHaveTheirMessages) {
    LanguageText texts;
    texts.set(56, "This archive is empty.");
    texts.set(77, "No matching record was found.");
    texts.set(78, "This band is not valid.");
    texts.set(321, "Unable to open the archive");
    // One const ArchiveSearch serves every run, and each run sees the folder as it is at that
    // moment, so a file written between runs changes the outcome.
    const ArchiveSearch search(dir.path());
    SearchCriteria ann(SearchScope::Ann);
    auto outcome = search.run(ann);
    EXPECT_EQ(outcome.status, SearchStatus::CannotOpen);
    EXPECT_EQ(searchMessage(outcome, SearchScope::Ann, texts), "Unable to open the archive: ANNINFO.DAT");
    writeBytes(dir / "ANNINFO.DAT", "");
    outcome = search.run(ann);
    EXPECT_EQ(searchMessage(outcome, SearchScope::Ann, texts), "This archive is empty.");
    writeArchive(dir.path(), ArchiveKind::Ann, {messageRecord("DL1ABC", "hello")});
    ann.setLogger(true, "W1AW");
    outcome = search.run(ann);
    EXPECT_EQ(searchMessage(outcome, SearchScope::Ann, texts), "No matching record was found.");
    SearchCriteria band(SearchScope::Dx);
    band.setBand(true, "3");
    EXPECT_EQ(searchMessage(search.run(band), SearchScope::Dx, texts), "This band is not valid.");
    // searchStatusText gives the scope name, " : " and the row count, including 0.
    EXPECT_EQ(searchStatusText(SearchScope::Chat, 12), "CHAT : 12");
    EXPECT_EQ(searchStatusText(SearchScope::Dx, 0), "DX : 0");
}

// Each sort key orders the same four rows by its own field. Qrg sorts by ascending frequency and
// leaves the two 14025.0 rows in their input order. Date puts 15-Mar-99 before 31-Dec-26, and the
// year-26 date before the two of year 27. Utc and Comment also keep input order on ties ("0815Z",
// "cq").
TEST(SearchResultSort, SixColumns) {
    const std::vector<std::string> rows = {
        dxRecord("14025.0", "W1AW", "qrt", "K1AB", " 2-Jan-27", "0815Z"),
        dxRecord("7005.0", "DL1ABC", "cq", "W9XYZ", "31-Dec-26", "2359Z"),
        dxRecord("144300.0", "G3XYZ", "up", "DL1ZZ", "15-Mar-99", "0000Z"),
        dxRecord("14025.0", "A4XX", "cq", "AA1A", " 1-Jan-27", "0815Z"),
    };
    const struct {
        SearchSort sort;
        std::vector<std::string> calls;
    } cases[] = {
        {SearchSort::Qrg, {"DL1ABC", "W1AW", "A4XX", "G3XYZ"}},
        {SearchSort::DxCall, {"A4XX", "DL1ABC", "G3XYZ", "W1AW"}},
        {SearchSort::Date, {"G3XYZ", "DL1ABC", "A4XX", "W1AW"}},
        {SearchSort::Utc, {"G3XYZ", "W1AW", "A4XX", "DL1ABC"}},
        {SearchSort::Comment, {"DL1ABC", "A4XX", "W1AW", "G3XYZ"}},
        // Columns 69-80: shorter spotters have more blanks before their "<".
        {SearchSort::Logger, {"A4XX", "W1AW", "G3XYZ", "DL1ABC"}},
    };
    // For Logger, a four-character spotter has its "<" in column 74 and a five-character one in
    // column 73. Within columns 69-80 the four-character tags therefore start with one more blank
    // and sort first, since a blank sorts before "<": AA1A, K1AB, then DL1ZZ, W9XYZ.
    for (const auto& c : cases) {
        std::vector<std::string> sorted = rows;
        sortSearchRows(sorted, c.sort);
        EXPECT_EQ(calls(sorted), c.calls) << static_cast<int>(c.sort);
    }
}

// reportText lists ticked criteria as "label:value" joined by ", ", with the call upper-cased, "
// MHz" after the band, and the unticked remark left out.
TEST(SearchReport, TitleCriteriaRowsAndPages) {
    LanguageText texts;
    texts.set(57, "DX call");
    texts.set(72, "Band");
    texts.set(73, "Remark");
    SearchCriteria criteria(SearchScope::Dx);
    criteria.setCall(true, "dl*");
    criteria.setBand(true, "14");
    criteria.setRemark(false, "ignored");
    EXPECT_EQ(criteria.reportText(texts), "DX call:DL*, Band:14 MHz");

    const std::vector<std::string> rows = {"row 1", "row 2", "row 3", "row 4"};
    const std::string report = searchReport("DX archive search", criteria.reportText(texts), rows, 4);
    // The title is centred on 40: "DX archive search" has 17 characters and 17 / 2 = 8, so 32
    // blanks precede it. The 24-character criteria line gets 40 - 12 = 28 blanks, and the
    // one-character "T" gets 40.
    const std::string title = std::string(40 - 8, ' ') + "DX archive search";
    const std::string line = std::string(40 - 12, ' ') + "DX call:DL*, Band:14 MHz";
    // With 4 lines a page, the title page ends with a form feed, and the next page holds a blank
    // line and rows 1-3 before its own form feed. Row 4 starts the following page, and a last form
    // feed closes the report.
    EXPECT_EQ(report,
              "\r\n" + title + "\r\n\r\n" + line + "\r\n\f\r\nrow 1\r\nrow 2\r\nrow 3\r\n\frow 4\r\n\f");
    // A last row that ends a page gets one form feed.
    EXPECT_EQ(searchReport("T", "", {"a", "b", "c"}, 4),
              "\r\n" + std::string(40, ' ') + "T\r\n\r\n\r\n\f\r\na\r\nb\r\nc\r\n\f");
}
