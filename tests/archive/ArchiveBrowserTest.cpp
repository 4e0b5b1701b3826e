/*
 * Exercises ArchiveBrowser, which shows an archive a page of 20 rows at a time, over files written
 * by writeArchive in a temporary folder. Tests drive it with Up, Down, PageUp, PageDown, Home, End
 * and scrollTo, then check firstRecord (0-based index of the page's first record), selectedRow
 * (1-based row on the page), statusText (selected record number and count) and how many file reads
 * a move cost. Marking writes a '^' into the record in the file itself, and purge and trim rewrite
 * the archive through rewriteArchive, keeping the old file as a .BAK beside it. Questions,
 * confirmations and errors go to RecordingNotifier, whose answer field decides the questions, with
 * texts from the numbered LanguageText entries set in SetUp.
 */
#include "ArchiveBrowser.h"
#include "ArchiveRewrite.h"
#include "ArchiveTestSupport.h"
#include "LanguageText.h"
#include "RecordingNotifier.h"
#include "TempDir.h"

#include "FileSizeLimit.h"
#include "ReadFailureTrap.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Record i of a test archive: its number shows in the call column.
std::string numbered(int i) {
    // The call column holds N followed by i, so every record differs and a row's position is
    // checked by comparing it with numbered(i).
    return dxRecord("14025.0", "N" + std::to_string(i), "test record " + std::to_string(i));
}

// The names of the entries of a folder.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    // Used to show that a rewrite leaves exactly the expected entries in the folder, with no
    // temporary file.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Records 0 to count - 1 in order, so record index i equals numbered(i).
std::vector<std::string> numberedRecords(int count) {
    std::vector<std::string> records;
    for (int i = 0; i < count; ++i)
        records.push_back(numbered(i));
    return records;
}

class ArchiveBrowserTest : public ::testing::Test {
protected:
    // title() and the notifier's boxes are compared with these texts, which ties each message to
    // the number it is taken from.
    void SetUp() override {
        texts.set(51, "DX spot archive");
        texts.set(56, "This archive is empty.");
        texts.set(66, "Delete all marked records from this archive?");
        texts.set(67, "Delete all records before the selected one from this archive?");
        texts.set(69, "Done. The old archive was kept as a .BAK file.");
        texts.set(70, "In progress...");
        texts.set(318, "Unable to create the file.");
        texts.set(323, "Unable to read the file");
    }

    // Writes a fresh DXINFO.DAT of numbered records, replacing any earlier one, and opens it; some
    // tests call this twice, so an earlier browser may still be looking at the same file.
    ArchiveBrowser openWith(int records) {
        writeArchive(dir.path(), ArchiveKind::Dx, numberedRecords(records));
        ArchiveBrowser browser(dir.path(), ArchiveKind::Dx, texts, notifier);
        EXPECT_TRUE(browser.open());
        return browser;
    }

    // DX records are 80 bytes each, so record i starts at byte 80 * i of this string.
    std::string dat() const { return readBytes(dir / "DXINFO.DAT"); }

    TempDir dir;
    LanguageText texts;
    RecordingNotifier notifier;
};

} // namespace

// With fewer records than a page, all five are on the page and the last is selected; moves past
// either end leave the selection and the page unchanged.
TEST_F(ArchiveBrowserTest, FiveRecordsOpenOnTheLastAndPageDownReadsNothing) {
    ArchiveBrowser browser = openWith(5);
    ASSERT_EQ(browser.rows().size(), 5u);
    EXPECT_EQ(browser.rows()[0], numbered(0));
    EXPECT_EQ(browser.selectedRow(), 5);
    EXPECT_EQ(browser.statusText(), "5:5");
    EXPECT_EQ(browser.title(), "DX spot archive");

    // fileReads counts reads of the archive, so an unchanged count shows that PageDown on the last
    // record did not go to the file.
    const int reads = browser.fileReads();
    browser.PageDown();
    EXPECT_EQ(browser.selectedRow(), 5);
    EXPECT_EQ(browser.fileReads(), reads);

    // Down on the last record does nothing.
    browser.Down();
    EXPECT_EQ(browser.selectedRow(), 5);
    EXPECT_EQ(browser.firstRecord(), 0u);
    EXPECT_EQ(browser.fileReads(), reads);

    browser.Up();
    EXPECT_EQ(browser.statusText(), "4:5");
    browser.Home();
    browser.Up();
    EXPECT_EQ(browser.selectedRow(), 1);
    browser.PageUp();
    EXPECT_EQ(browser.selectedRow(), 1);
    browser.End();
    EXPECT_EQ(browser.selectedRow(), 5);
}

// 350 records open on the last page, records 330 to 349, with row 20 selected. The table shows
// that while the page can still scroll, Up stops the selection at row 2 and Down at row 19, and
// further presses move the page by one record; rows 1 and 20 appear only at the very start and end
// of the archive.
TEST_F(ArchiveBrowserTest, KeysMoveTheSelectionAndThePage) {
    ArchiveBrowser browser = openWith(350);
    EXPECT_EQ(browser.firstRecord(), 330u);
    EXPECT_EQ(browser.selectedRow(), 20);
    EXPECT_EQ(browser.statusText(), "350:350");

    // Seventeen PageUps from 330 would pass record 0 by 10; the page stops at 0 with the selection
    // on row 19.
    const struct {
        const char* keys; // U D P(age up) N(page down) H(ome) E(nd)
        std::uint64_t first;
        int row;
    } steps[] = {
        {"U", 330, 19}, {"UUUUUUUUUUUUUUUUU", 330, 2},
        {"U", 329, 2},  {"UU", 327, 2},
        {"D", 327, 3},  {"P", 307, 3},
        {"H", 0, 1},    {"U", 0, 1},
        {"N", 20, 2},   {"DDDDDDDDDDDDDDDDD", 20, 19},
        {"D", 21, 19},  {"N", 41, 19},
        {"E", 330, 20}, {"P", 310, 19},
        {"N", 330, 20}, {"PPPPPPPPPPPPPPPPP", 0, 19},
        {"N", 20, 19},
    };
    for (const auto& s : steps) {
        for (const char* k = s.keys; *k; ++k) {
            switch (*k) {
            case 'U':
                browser.Up();
                break;
            case 'D':
                browser.Down();
                break;
            case 'P':
                browser.PageUp();
                break;
            case 'N':
                browser.PageDown();
                break;
            case 'H':
                browser.Home();
                break;
            case 'E':
                browser.End();
                break;
            }
        }
        // Every page holds 20 consecutive records, so its first and last rows must be records
        // first and first + 19.
        EXPECT_EQ(browser.firstRecord(), s.first) << s.keys;
        EXPECT_EQ(browser.selectedRow(), s.row) << s.keys;
        ASSERT_EQ(browser.rows().size(), 20u) << s.keys;
        EXPECT_EQ(browser.rows()[0], numbered(static_cast<int>(s.first))) << s.keys;
        EXPECT_EQ(browser.rows()[19], numbered(static_cast<int>(s.first) + 19)) << s.keys;
    }
}

// Home and 18 Downs reach row 19, the lowest row Down can reach without scrolling; the next Down
// scrolls by one record and must cost one read, not a page.
TEST_F(ArchiveBrowserTest, ScrollingByOneReadsOneRecord) {
    ArchiveBrowser browser = openWith(100);
    browser.Home();
    for (int i = 0; i < 18; ++i)
        browser.Down();
    ASSERT_EQ(browser.selectedRow(), 19);
    const int reads = browser.fileReads();
    browser.Down();
    EXPECT_EQ(browser.fileReads(), reads + 1);
    EXPECT_EQ(browser.firstRecord(), 1u);
    EXPECT_EQ(browser.rows()[19], numbered(20));
    // The selected record is first 1 plus row 19, index 19, shown counted from 1 as 20.
    EXPECT_EQ(browser.statusText(), "20:100");
}

// scrollTo takes a position from 0 to kScrollMax and places the page so the selected row lands on
// the matching record, rounding a half to its even neighbour.
TEST_F(ArchiveBrowserTest, TheScrollBarMapsWithHalvesToEven) {
    ArchiveBrowser browser = openWith(350);
    // 5000 / 10000 * 349 - 20 + 1 = 155.5, rounded to 156; with row 1: 174.5, rounded to 174.
    browser.scrollTo(5000);
    EXPECT_EQ(browser.firstRecord(), 156u);
    EXPECT_EQ(browser.selectedRow(), 20);
    browser.selectRow(1);
    browser.scrollTo(5000);
    EXPECT_EQ(browser.firstRecord(), 174u);
    browser.scrollTo(0);
    EXPECT_EQ(browser.firstRecord(), 0u);
    browser.scrollTo(ArchiveBrowser::kScrollMax);
    EXPECT_EQ(browser.firstRecord(), 330u); // the upper bound keeps the page full
    EXPECT_EQ(browser.rows().size(), 20u);

    // Record 1 of 33 sits at 312.5, shown at 312; record 3 at 937.5, shown at 938.
    ArchiveBrowser small = openWith(33);
    small.Home();
    EXPECT_EQ(small.scrollPosition(), 0);
    small.Down();
    EXPECT_EQ(small.scrollPosition(), 312);
    small.Down();
    // Record 2 maps to 2 / 32 of 10000, exactly 625, so no rounding is needed.
    EXPECT_EQ(small.scrollPosition(), 625);
    small.Down();
    EXPECT_EQ(small.scrollPosition(), 938);
    small.End();
    EXPECT_EQ(small.scrollPosition(), ArchiveBrowser::kScrollMax);
}

TEST_F(ArchiveBrowserTest, MarkingTwiceLeavesABlank) {
    // Column 69 holds the 30th comment character, "3".
    writeArchive(dir.path(), ArchiveKind::Dx,
                 {numbered(0), dxRecord("7005.0", "DL1ABC", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"), numbered(2)});
    ArchiveBrowser browser(dir.path(), ArchiveKind::Dx, texts, notifier);
    ASSERT_TRUE(browser.open());
    // Up from the last record selects record 1 on row 2, the DL1ABC record.
    browser.Up();
    // Index 68 of the row is column 69 counted from 1.
    ASSERT_EQ(browser.rows()[1][68], '3');
    ASSERT_TRUE(browser.mark());
    // The record starts at byte 80 and its first byte is the length, so text column 69 is byte 80
    // + 69.
    EXPECT_EQ(dat()[80 + 69], '^');
    EXPECT_EQ(browser.rows()[1][68], '^');
    ASSERT_TRUE(browser.mark());
    // The second mark writes a blank, not the '3' that stood there; the size staying at 240 shows
    // that marking writes in place.
    EXPECT_EQ(dat()[80 + 69], ' ');
    EXPECT_EQ(browser.rows()[1][68], ' ');
    EXPECT_EQ(dat().size(), 240u);
}

// Chat records are a length byte and 160 text bytes, 161 in all; the browser opens on the last
// one, "short".
TEST_F(ArchiveBrowserTest, LongRecordsAreMarkedInTheirLastCharacter) {
    writeArchive(dir.path(), ArchiveKind::Chat, {messageRecord("DL1ABC", "hello", "DXGROUP"), "short"});
    ArchiveBrowser browser(dir.path(), ArchiveKind::Chat, texts, notifier);
    ASSERT_TRUE(browser.open());
    ASSERT_TRUE(browser.mark()); // the short record is lengthened so that its mark shows
    const std::string bytes = readBytes(dir / "CHATINFO.DAT");
    // Marking raised the length byte from 5 to 160, padded the text to 159 characters and put '^'
    // in character 160, the record's last byte at 161 + 160.
    EXPECT_EQ(static_cast<unsigned char>(bytes[161]), 160);
    EXPECT_EQ(bytes.substr(162, 159), padRight("short", 159));
    EXPECT_EQ(bytes[161 + 160], '^');
    EXPECT_EQ(browser.rows()[1], padRight("short", 159) + "^");
    EXPECT_TRUE(browser.purge());
    // The purge drops the marked record and leaves only the first record's 161 bytes.
    EXPECT_EQ(readBytes(dir / "CHATINFO.DAT"), bytes.substr(0, 161));
}

TEST_F(ArchiveBrowserTest, PurgeDropsTheMarkedRecordsAndKeepsTheBackup) {
    ArchiveBrowser browser = openWith(5);
    writeBytes(dir / "DXINFO.BAK", "an older backup");
    // The selection starts on record 4; Up moves it to record 3 and Home to record 0, and both get
    // marked.
    browser.Up();
    browser.mark(); // record 3
    browser.Home();
    browser.mark(); // record 0
    const std::string before = dat();
    ASSERT_TRUE(browser.purge());
    // The older backup is replaced by the archive as it stood just before the purge, marks
    // included.
    EXPECT_EQ(readBytes(dir / "DXINFO.BAK"), before);
    // Records 1 and 2, bytes 80 to 239, and record 4, bytes 320 to 399, remain.
    EXPECT_EQ(dat(), before.substr(80, 80 * 2) + before.substr(80 * 4, 80));
    EXPECT_EQ(browser.recordCount(), 3u);
    // Row 3 is the last of the three remaining records.
    EXPECT_EQ(browser.selectedRow(), 3);
    EXPECT_EQ(browser.statusText(), "3:3");
    ASSERT_EQ(notifier.boxes().size(), 2u);
    EXPECT_EQ(notifier.boxes()[0].kind, BoxKind::Question);
    EXPECT_EQ(notifier.boxes()[0].text, "Delete all marked records from this archive?");
    EXPECT_EQ(notifier.boxes()[1].kind, BoxKind::Information);
    EXPECT_EQ(notifier.boxes()[1].text, "Done. The old archive was kept as a .BAK file.");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"DXINFO.BAK", "DXINFO.DAT"})); // no temporary file

    // The new archive is a file of its own: marking it leaves the backup as it was.
    browser.mark();
    // Marking writes into the file in place, so a mark here would show in the backup if the two
    // shared their data.
    EXPECT_EQ(readBytes(dir / "DXINFO.BAK"), before);
}

TEST_F(ArchiveBrowserTest, PurgeWithoutMarksCopiesTheArchive) {
    // Runs once with the backup linked to the old file and once with it copied.
    for (bool link : {true, false}) {
        writeArchive(dir.path(), ArchiveKind::Dx, numberedRecords(2500));
        // A partial record at the end is not part of the archive.
        writeBytes(dir / "DXINFO.DAT", readBytes(dir / "DXINFO.DAT") + "partial");
        const std::string before = readBytes(dir / "DXINFO.DAT");
        const auto result = rewriteArchive(
            ArchiveFile(dir.path(), ArchiveKind::Dx), [](std::uint64_t, std::string_view) { return true; },
            link);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.records, 2500u);
        // The new archive holds only the 2500 whole records of 80 bytes; the partial tail is not
        // carried over.
        EXPECT_EQ(dat(), before.substr(0, 2500 * 80)) << link;
        // A linked backup is the old file itself, partial tail included; a copied one holds only
        // the whole records.
        EXPECT_EQ(readBytes(dir / "DXINFO.BAK"), link ? before : before.substr(0, 2500 * 80)) << link;
    }
}

// Trimming from record 0 keeps every record, yet it still asks and still makes a backup.
TEST_F(ArchiveBrowserTest, TrimKeepsTheRecordsFromTheSelectedOne) {
    ArchiveBrowser browser = openWith(5);
    const std::string before = dat();
    browser.Home();
    ASSERT_TRUE(browser.trim());
    EXPECT_EQ(dat(), before);
    EXPECT_EQ(readBytes(dir / "DXINFO.BAK"), before);
    EXPECT_EQ(notifier.boxes()[0].text, "Delete all records before the selected one from this archive?");

    browser.End();
    // End selects record 4, so records 0 to 3 are dropped.
    ASSERT_TRUE(browser.trim());
    EXPECT_EQ(dat(), before.substr(4 * 80));
    EXPECT_EQ(browser.recordCount(), 1u);
    EXPECT_EQ(browser.rows(), std::vector<std::string>{numbered(4)});
    EXPECT_EQ(browser.statusText(), "1:1");

    ArchiveBrowser big = openWith(350);
    big.scrollTo(5000); // first record 156, row 20: record 175
    ASSERT_TRUE(big.trim());
    // Records 175 to 349 remain, 175 in all; the page moves to the last full one, starting at
    // index 155, whose first row is old record 155 + 175.
    EXPECT_EQ(big.recordCount(), 175u);
    EXPECT_EQ(big.firstRecord(), 155u);
    EXPECT_EQ(big.rows().front(), numbered(175 + 155));
}

TEST_F(ArchiveBrowserTest, ACancelledOrFailedRewriteLeavesTheArchive) {
    ArchiveBrowser browser = openWith(5);
    browser.mark();
    const std::string marked = dat();
    // With the answer no, purge returns false and changes nothing: the mark stays and no backup is
    // made.
    notifier.answer = false;
    EXPECT_FALSE(browser.purge());
    EXPECT_EQ(dat(), marked);
    EXPECT_FALSE(std::filesystem::exists(dir / "DXINFO.BAK"));

    // The new file cannot be made (no file may grow past 100 bytes): the archive stays whole and no backup
    // replaces the old one.
    notifier.answer = true;
    notifier.clear();
    writeBytes(dir / "DXINFO.BAK", "older");
    {
        // The limit is scoped so that it ends before the checks below read the files.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(browser.purge());
    }
    EXPECT_EQ(dat(), marked);
    EXPECT_EQ(readBytes(dir / "DXINFO.BAK"), "older");
    ASSERT_EQ(notifier.boxes().size(), 2u);
    EXPECT_EQ(notifier.boxes()[1].kind, BoxKind::Error);
    // rfind at position 0 checks that the error text begins with text 318 and a space, followed by
    // further detail.
    EXPECT_EQ(notifier.boxes()[1].text.rfind("Unable to create the file. ", 0), 0u)
        << notifier.boxes()[1].text;
    EXPECT_EQ(browser.recordCount(), 5u);
    // The failed attempt leaves no temporary file behind.
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"DXINFO.BAK", "DXINFO.DAT"}));
}

// Both temporary names, DXINFO.DAT.tmp and DXINFO.BAK.tmp, are taken beforehand by a symlink to
// victim or by a non-empty folder; with the backup linked and copied, the rewrite must still
// succeed, drop record 1, leave victim's text alone and leave each planted entry as it was.
TEST_F(ArchiveBrowserTest, ARewriteNeverWritesThroughNorRemovesWhatStandsAtATemporaryName) {
    // Things someone else put where a careless writer would put its temporary files: a link of each such
    // name pointing at a file of the operator's, or a folder.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& at, const std::filesystem::path& victim)> plant;
    };
    const Case cases[] = {
        {"link", [](const auto& at, const auto& victim) { std::filesystem::create_symlink(victim, at); }},
        {"folder", [](const auto& at, const auto&) { std::filesystem::create_directories(at / "inside"); }},
    };
    for (const Case& c : cases) {
        for (const bool link : {true, false}) {
            TempDir folder;
            writeArchive(folder.path(), ArchiveKind::Dx, numberedRecords(5));
            const std::string before = readBytes(folder / "DXINFO.DAT");
            writeBytes(folder / "victim", "the operator's own file");
            const std::vector<std::string> planted = {"DXINFO.DAT.tmp", "DXINFO.BAK.tmp"};
            for (const std::string& name : planted)
                c.plant(folder / name, folder / "victim");
            const auto result = rewriteArchive(
                ArchiveFile(folder.path(), ArchiveKind::Dx),
                [](std::uint64_t index, std::string_view) { return index != 1; }, link);
            ASSERT_TRUE(result.ok) << c.what << ": " << result.error;
            EXPECT_EQ(readBytes(folder / "DXINFO.DAT"), before.substr(0, 80) + before.substr(160)) << c.what;
            EXPECT_EQ(readBytes(folder / "DXINFO.BAK"), before) << c.what;
            EXPECT_EQ(readBytes(folder / "victim"), "the operator's own file") << c.what;
            for (const std::string& name : planted) {
                // symlink_status does not follow a link, so it reports the planted entry itself
                // rather than victim.
                const auto status = std::filesystem::symlink_status(folder / name);
                EXPECT_TRUE(c.what == std::string("link") ? std::filesystem::is_symlink(status)
                                                          : std::filesystem::is_directory(status))
                    << c.what << " " << name;
            }
            EXPECT_EQ(namesIn(folder.path()),
                      (std::set<std::string>{"DXINFO.BAK", "DXINFO.BAK.tmp", "DXINFO.DAT", "DXINFO.DAT.tmp",
                                             "victim"}))
                << c.what;
        }
    }
}

TEST_F(ArchiveBrowserTest, ARewriteOfAnArchiveItCannotReadSaysWhyAndChangesNothing) {
    // A folder or a FIFO in the archive's place (nothing may wait on the FIFO), and an archive of 2500
    // records whose reading fails with an I/O error from its second block of 1000 records on.
    const auto file = dir / "DXINFO.DAT";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> leftAsItWas;
        std::string error;
    };
    // Holds the bytes the read-error case wrote, to show the archive is unchanged after the failed
    // rewrite.
    std::string archive;
    const Case cases[] = {
        {"folder", [&] { std::filesystem::create_directories(file / "inside"); },
         [&] { return std::filesystem::is_directory(file / "inside"); },
         "cannot open " + file.string() + ": it is a folder"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         [&] { return std::filesystem::is_fifo(std::filesystem::symlink_status(file)); },
         "cannot open " + file.string() + ": it is not a regular file"},
        {"read error part way",
         [&] {
             writeArchive(dir.path(), ArchiveKind::Dx, numberedRecords(2500));
             archive = dat();
             // Reads of this file fail from byte 80000, the start of record 1000.
             failReadsFrom(file, 1000 * 80);
         },
         [&] { return dat() == archive; }, "cannot read " + file.string() + ": Input/output error"},
    };
    for (const Case& c : cases) {
        for (const bool link : {true, false}) {
            const std::string what = std::string(c.what) + (link ? ", linked backup" : ", copied backup");
            c.make();
            const auto result = rewriteArchive(
                ArchiveFile(dir.path(), ArchiveKind::Dx),
                [](std::uint64_t, std::string_view) { return true; }, link);
            // Disarmed right after the rewrite so the checks below can read the file.
            disarmReadFailure();
            EXPECT_FALSE(result.ok) << what;
            EXPECT_EQ(result.error, c.error) << what;
            EXPECT_TRUE(c.leftAsItWas()) << what;
            // Only the archive is left: no backup and no temporary file.
            EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"DXINFO.DAT"}) << what;
            // Clears the case's folder, FIFO or file so the next run starts with nothing at the
            // archive's path.
            std::filesystem::remove_all(file);
        }
    }
}

// No TALK file exists here, and the WWV file holds only part of a record, which counts as no
// records; each fails to open with its own box.
TEST_F(ArchiveBrowserTest, UnreadableOrEmptyArchivesDoNotOpen) {
    ArchiveBrowser missing(dir.path(), ArchiveKind::Talk, texts, notifier);
    EXPECT_FALSE(missing.open());
    writeBytes(dir / "WWVINFO.DAT", "not a whole record");
    ArchiveBrowser empty(dir.path(), ArchiveKind::Wwv, texts, notifier);
    EXPECT_FALSE(empty.open());
    ASSERT_EQ(notifier.boxes().size(), 2u);
    // Text 323 is followed by a colon, a space and the archive's file name.
    EXPECT_EQ(notifier.boxes()[0].text, "Unable to read the file: TALKINFO.DAT");
    EXPECT_EQ(notifier.boxes()[1].text, "This archive is empty.");
    EXPECT_EQ(notifier.boxes()[1].kind, BoxKind::Error);
}

TEST_F(ArchiveBrowserTest, RecordsArrivingWhileTheBrowserIsOpenAppearAtTheEnd) {
    // A short page takes them at once; a full one when the operator reaches the end.
    ArchiveBrowser shortPage = openWith(3);
    const ArchiveFile archive(dir.path(), ArchiveKind::Dx);
    archive.append(numbered(3));
    // Down on the last record picks up the appended record and selects it.
    shortPage.Down();
    EXPECT_EQ(shortPage.rows().size(), 4u);
    EXPECT_EQ(shortPage.statusText(), "4:4");

    ArchiveBrowser browser = openWith(25);
    for (int i = 25; i < 28; ++i)
        archive.append(numbered(i));
    EXPECT_EQ(browser.statusText(), "25:25"); // seen only when the operator moves on
    browser.Down();
    // The Down reread the count, now 28, and moved to record 26, scrolling the page by one so that
    // record 25 is last.
    EXPECT_EQ(browser.statusText(), "26:28");
    EXPECT_EQ(browser.rows().back(), numbered(25));
    archive.append(numbered(28));
    browser.End();
    // End after another append selects the newest record, 29 of 29.
    EXPECT_EQ(browser.statusText(), "29:29");
    EXPECT_EQ(browser.rows().back(), numbered(28));
    archive.append(numbered(29));
    browser.PageDown();
    EXPECT_EQ(browser.statusText(), "30:30");
}

// The purge is split into askPurge, which asks the question and yields the keep rule, the rewrite
// itself, and finishRewrite, which takes its result; a record appended between these steps must
// survive.
TEST_F(ArchiveBrowserTest, APurgeInStepsKeepsTheRecordsThatArriveMeanwhile) {
    ArchiveBrowser browser = openWith(30);
    // Marks the selected record, the last one, index 29.
    browser.mark();
    const auto keep = browser.askPurge();
    ASSERT_TRUE(keep);
    EXPECT_EQ(browser.progressText(), "In progress...");
    const ArchiveFile archive(dir.path(), ArchiveKind::Dx);
    archive.append(numbered(30)); // between the question and the rewrite
    ASSERT_TRUE(browser.finishRewrite(rewriteArchive(browser.archive(), *keep)));
    EXPECT_EQ(browser.progressText(), "");
    EXPECT_EQ(browser.statusText(), "30:30");
    EXPECT_EQ(browser.rows().back(), numbered(30));
    EXPECT_EQ(browser.rows()[18], numbered(28)); // record 29, marked, is gone
}
