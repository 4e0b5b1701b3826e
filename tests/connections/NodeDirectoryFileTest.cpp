/*
 * Tests how the node directory is kept on disk: loading TELNET.DAT into a NodeDirectory, saving it
 * back with TELNET.BAK as the backup, converting an older-form file while TELNET.SAV keeps the old
 * one, and the startup check that turns a TELNET.RAW seed into the directory. Each test builds a
 * Folder, which is a temporary directory with a RecordingNotifier that captures message boxes, a
 * NodeDirectoryFile bound to both, and an empty NodeDirectory. A test writes fixture bytes into
 * the folder, calls the file operations, and then compares the bytes on disk, the rows and
 * counters, and the boxes shown. The failure cases block a name with a non-empty folder, a
 * dangling symlink or a file-size limit, and then check that every file the operator had is
 * unchanged.
 */
#include "NodeDirectoryFile.h"
#include "FileSizeLimit.h"
#include "NodeDirectory.h"
#include "NodeDirectoryTestSupport.h"
#include "TelnetFile.h"
#include "TempDir.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace veluna;
using namespace veluna::testing;
namespace fs = std::filesystem;

namespace {

// The members are built in declaration order, so dir and notifier exist before file is built from
// dir.path() and notifier. Moving file above either of them would hand it an unbuilt member.
struct Folder {
    TempDir dir;
    // Only the startup-failure test sets this, and FileSizeLimit applies it around the
    // checkAtStartup call alone.
    rlim_t writeLimit = 0; // the largest file size during the run under test (0: none)
    RecordingNotifier notifier;
    NodeDirectoryFile file{dir.path(), notifier};
    NodeDirectory directory;

    // Lets a test write f / "TELNET.DAT" as it would with a path.
    fs::path operator/(const std::string& name) const { return dir / name; }
    // Copies a fixture's bytes into the temporary folder under a new name, so a test can work on
    // it without touching the fixture.
    void put(const std::string& name, const std::string& fixtureName) {
        writeBytes(dir / name, readBytes(fixture(fixtureName)));
    }
    // A file name taken by a folder with something in it: nothing can be written or renamed there.
    void block(const std::string& name) { fs::create_directories(dir / name / "inside"); }
    // The content of a regular file; a marker for a name that is something else.
    std::string content(const std::string& name) const {
        // is_regular_file follows links, so a missing name, a blocking folder or a dangling
        // symlink all give the marker, and a test can compare "before" and "after" whatever the
        // name holds.
        return fs::is_regular_file(dir / name) ? readBytes(dir / name) : "(not a file)";
    }
};

} // namespace

// Three records become twelve rows, because the directory is padded with empty rows. Row 3 keeps
// an empty port and its lower-case 'u' type, and that type falls in the unknown counter.
TEST(NodeDirectoryFile, ThreeRecordsLoadAsTwelveRowsAndSaveBackExactly) {
    Folder f;
    const std::string three = readBytes(fixture("three-nodes.DAT"));
    writeBytes(f / "TELNET.DAT", three);
    writeBytes(f / "TELNET.BAK", "older backup");

    ASSERT_TRUE(f.file.LoadNodeDirectory(f.directory));
    EXPECT_EQ(f.directory.NodeCount(), 12);
    EXPECT_EQ(f.directory.cellText(1, NodeColumn::Name), "GB7MBC");
    EXPECT_EQ(f.directory.cellText(2, NodeColumn::Host), "k1ttt.net");
    EXPECT_EQ(f.directory.cellText(3, NodeColumn::Port), "");
    EXPECT_EQ(f.directory.cellText(3, NodeColumn::ServerType), "u");
    for (int r = 4; r <= 12; ++r)
        EXPECT_TRUE(f.directory.record(r).isEmpty()) << r;
    EXPECT_EQ(f.directory.serverTypeCounts().count('S'), 1);
    EXPECT_EQ(f.directory.serverTypeCounts().count('A'), 1);
    EXPECT_EQ(f.directory.serverTypeCounts().unknown(), 1);

    // A save with no edits rewrites the file byte for byte, and TELNET.BAK, which held "older
    // backup", now holds the file as it was before this save.
    ASSERT_TRUE(f.file.SaveNodeDirectory(f.directory));
    EXPECT_EQ(readBytes(f / "TELNET.DAT"), three); // every byte, the unused ones included
    EXPECT_EQ(readBytes(f / "TELNET.BAK"), three);

    // An edit is saved, and the backup holds the file as it was before.
    f.directory.editCell(2, NodeColumn::ServerType, "s");
    ASSERT_TRUE(f.file.SaveNodeDirectory(f.directory));
    EXPECT_FALSE(f.directory.DirectoryModified());
    // The counters are worked out again from the saved file, so the edited row now adds a second
    // 'S'.
    EXPECT_EQ(f.directory.serverTypeCounts().count('S'), 2);
    EXPECT_EQ(readBytes(f / "TELNET.BAK"), three);
    std::string expected = three;
    // Records are 53 bytes long, as the substr(0, 53) cuts in the next test also show, and the
    // type byte sits 48 bytes into a record. Row 2's type is therefore byte 101, and the typed "s"
    // is stored upper-cased.
    expected[53 + 48] = 'S';
    EXPECT_EQ(readBytes(f / "TELNET.DAT"), expected);
    // A save that succeeds shows no box.
    EXPECT_TRUE(f.notifier.shown().empty());
}

// The fixture holds a record with only a port, then an empty record, then W1AW. The load drops the
// empty one, so W1AW moves up to row 2, and the save writes bytes 0 to 52 and 106 onward.
TEST(NodeDirectoryFile, PortOnlyRecordSurvivesAndEmptyRecordIsDropped) {
    Folder f;
    const std::string odd = readBytes(fixture("odd-records.DAT"));
    writeBytes(f / "TELNET.DAT", odd);
    ASSERT_TRUE(f.file.LoadNodeDirectory(f.directory));
    EXPECT_EQ(f.directory.cellText(1, NodeColumn::Port), "23");
    EXPECT_EQ(f.directory.cellText(2, NodeColumn::Name), "W1AW");
    EXPECT_TRUE(f.directory.record(3).isEmpty());
    ASSERT_TRUE(f.file.SaveNodeDirectory(f.directory));
    EXPECT_EQ(readBytes(f / "TELNET.DAT"), odd.substr(0, 53) + odd.substr(106));

    // A row emptied in the window is not written either.
    f.directory.editCell(1, NodeColumn::Port, "");
    ASSERT_TRUE(f.file.SaveNodeDirectory(f.directory));
    // Once its port is cleared, row 1 is empty, so only the record from byte 106 onward is
    // written.
    EXPECT_EQ(readBytes(f / "TELNET.DAT"), odd.substr(106));
}

// A row is appended first, so the load has to set the count back to twelve and leave the directory
// unmodified. It returns false, yet it creates an empty TELNET.DAT.
TEST(NodeDirectoryFile, MissingFileIsCreatedEmpty) {
    Folder f;
    f.directory.appendRow();
    EXPECT_FALSE(f.file.LoadNodeDirectory(f.directory));
    EXPECT_EQ(f.directory.NodeCount(), 12);
    EXPECT_FALSE(f.directory.DirectoryModified());
    ASSERT_TRUE(fs::exists(f / "TELNET.DAT"));
    EXPECT_EQ(fs::file_size(f / "TELNET.DAT"), 0u);
}

TEST(NodeDirectoryFile, FailedSaveIsReportedAndChangesNothing) {
    Folder f;
    f.put("TELNET.DAT", "three-nodes.DAT");
    ASSERT_TRUE(f.file.LoadNodeDirectory(f.directory));
    f.directory.editCell(1, NodeColumn::Name, "CHANGED");
    // The backup name is blocked only after the load, so the load still succeeds and only the save
    // meets the failure.
    f.block("TELNET.BAK");

    // The failed save keeps the edit and the modified flag in memory, shows a single error box,
    // and leaves TELNET.DAT with its loaded bytes.
    EXPECT_FALSE(f.file.SaveNodeDirectory(f.directory));
    ASSERT_EQ(f.notifier.shown().size(), 1u);
    EXPECT_EQ(f.notifier.shown()[0].kind, BoxKind::Error);
    EXPECT_NE(f.notifier.shown()[0].text.find("TELNET.DAT was not saved"), std::string::npos);
    EXPECT_TRUE(f.directory.DirectoryModified());
    EXPECT_EQ(f.directory.record(1).name(), "CHANGED");
    EXPECT_EQ(readBytes(f / "TELNET.DAT"), readBytes(fixture("three-nodes.DAT")));
}

TEST(NodeDirectoryFile, ConversionKeepsTheOlderFileAsSav) {
    Folder f;
    const std::string older = readBytes(fixture("older-form.DAT"));
    writeBytes(f / "TELNET.DAT", older);
    writeBytes(f / "TELNET.SAV", "an earlier conversion");
    // nullopt means the conversion succeeded. The older file replaces the earlier TELNET.SAV.
    EXPECT_EQ(f.file.ConvertNodeDirectory(), std::nullopt);
    EXPECT_EQ(readBytes(f / "TELNET.SAV"), older);
    const std::string converted = readBytes(f / "TELNET.DAT");
    EXPECT_EQ(converted, TelnetFile::convertOlderForm(older));
    // 106 bytes is two 53-byte records in the converted form.
    EXPECT_EQ(converted.size(), 106u);
}

TEST(NodeDirectoryFile, StartupMakesSureThereIsADirectory) {
    // Two current-form records built in memory, used as the seed.
    const std::string raw = std::string(node("GB7MBC", "gb7mbc.spoo.org", "8000", 'S').bytes()) +
                            std::string(node("K1TTT", "k1ttt.net", "7373", 'A').bytes());
    struct Case {
        const char* what;
        std::function<void(Folder&)> prepare;
        std::string firstName; // row 1 after the load
        std::string datAfter;  // TELNET.DAT after the check
        bool rawAfter;         // TELNET.RAW still there
    };
    const std::string three = readBytes(fixture("three-nodes.DAT"));
    const Case cases[] = {
        {"the seed becomes the directory", [&](Folder& f) { writeBytes(f / "TELNET.RAW", raw); }, "GB7MBC",
         raw, false},
        {"no file at all", [](Folder&) {}, "", "", false},
        {"a current directory stays as it is, the seed unused",
         [&](Folder& f) {
             writeBytes(f / "TELNET.DAT", three);
             writeBytes(f / "TELNET.RAW", raw);
         },
         "GB7MBC", three, true},
        {"an older directory is converted", [](Folder& f) { f.put("TELNET.DAT", "older-form.DAT"); },
         "DB0SUE-7", TelnetFile::convertOlderForm(readBytes(fixture("older-form.DAT"))), false},
        {"an older directory of one node is converted",
         [](Folder& f) { f.put("TELNET.DAT", "older-single.DAT"); }, "GB7DXG",
         TelnetFile::convertOlderForm(readBytes(fixture("older-single.DAT"))), false},
    };
    // Every case gets a fresh Folder, so no files carry over from one case to the next.
    for (const auto& c : cases) {
        Folder f;
        c.prepare(f);
        const std::string before = readBytes(f / "TELNET.DAT");
        // nullopt means startup may go on. Every case here should show no box.
        EXPECT_EQ(f.file.checkAtStartup(f.directory), std::nullopt) << c.what;
        EXPECT_EQ(readBytes(f / "TELNET.DAT"), c.datAfter) << c.what;
        // A regular TELNET.DAT exists after the check in every case, including the case with no
        // file at all, where it is empty.
        EXPECT_TRUE(fs::is_regular_file(f / "TELNET.DAT")) << c.what;
        // The seed is renamed onto TELNET.DAT only when no current directory exists. When one does
        // exist, the seed stays where it is.
        EXPECT_EQ(fs::exists(f / "TELNET.RAW"), c.rawAfter) << c.what;
        EXPECT_EQ(f.directory.NodeCount(), 12) << c.what;
        EXPECT_EQ(f.directory.record(1).name(), c.firstName) << c.what;
        // Only the conversion cases leave a TELNET.SAV, and it must hold TELNET.DAT as it was
        // before the check.
        if (fs::exists(f / "TELNET.SAV")) {
            EXPECT_EQ(readBytes(f / "TELNET.SAV"), before) << c.what;
        }
        EXPECT_TRUE(f.notifier.shown().empty()) << c.what;
    }
}

// Each case makes checkAtStartup return the failure text and show that same text once as an error
// box, and each case then checks that TELNET.DAT and TELNET.RAW are unchanged.
TEST(NodeDirectoryFile, StartupEndsTheRunWhenTheFilesCannotBeSetUp) {
    struct Case {
        const char* what;
        std::function<void(Folder&)> prepare;
        std::string text;
    };
    const Case cases[] = {
        {"the seed cannot take the name TELNET.DAT",
         [](Folder& f) {
             f.put("TELNET.RAW", "three-nodes.DAT");
             // A non-empty folder under the target name makes the rename of the seed fail.
             f.block("TELNET.DAT");
         },
         "Unable to rename TELNET.RAW as TELNET.DAT, can't start VELUNA"},
        {"TELNET.DAT is a link to a file that is not there (an unmounted drive)",
         [](Folder& f) {
             f.put("TELNET.RAW", "three-nodes.DAT");
             // TELNET.DAT is a link whose target folder does not exist. The seed must not replace
             // the link.
             fs::create_symlink(f / "elsewhere" / "TELNET.DAT", f / "TELNET.DAT");
         },
         "Unable to rename TELNET.RAW as TELNET.DAT, can't start VELUNA"},
        {"the older file cannot be kept",
         [](Folder& f) {
             f.put("TELNET.DAT", "older-form.DAT");
             // A non-empty folder under TELNET.SAV stops the older file from being kept, so the
             // conversion must not go ahead.
             f.block("TELNET.SAV");
         },
         "Unable to rename the old TELNET.DAT to TELNET.SAV, conversion failed !"},
        {"the converted file cannot be written",
         [](Folder& f) {
             // The copy to TELNET.SAV has the older file's size and goes through; the converted file,
             // longer records, cannot be written.
             f.put("TELNET.DAT", "older-form.DAT");
             f.writeLimit = fs::file_size(f / "TELNET.DAT");
         },
         NodeDirectoryFile::kConversionWriteFailed},
    };
    for (const auto& c : cases) {
        Folder f;
        c.prepare(f);
        const std::string datBefore = f.content("TELNET.DAT");
        const std::string rawBefore = f.content("TELNET.RAW");
        // FileSizeLimit lives only in the inner block, so the limit covers the check alone and
        // ends before the results are read and the next case writes its fixtures. A writeLimit of
        // 0 sets no limit.
        std::optional<std::string> result;
        {
            const FileSizeLimit limit(f.writeLimit);
            result = f.file.checkAtStartup(f.directory);
        }
        EXPECT_EQ(result, c.text) << c.what;
        ASSERT_EQ(f.notifier.shown().size(), 1u) << c.what;
        EXPECT_EQ(f.notifier.shown()[0], (Box{BoxKind::Error, c.text})) << c.what;
        // Nothing the operator had is lost.
        EXPECT_EQ(fs::is_symlink(f / "TELNET.DAT"), std::string(c.what).find("link") != std::string::npos);
        EXPECT_EQ(f.content("TELNET.DAT"), datBefore) << c.what;
        EXPECT_EQ(f.content("TELNET.RAW"), rawBefore) << c.what;
    }
}

// The seed shipped in VELUNA_DATA must be whole records in the current form, must load through the
// startup check, and must save back unchanged.
TEST(NodeDirectoryFile, ShippedSeedLoads) {
    const std::string raw = readBytes(fs::path(VELUNA_DATA) / "TELNET.RAW");
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.size() % TTelnetRec::kSize, 0u);
    // Only the head bytes and the total size are passed in to decide whether the file is in the
    // older form.
    EXPECT_FALSE(TelnetFile::isOlderForm(raw.substr(0, TelnetFile::kHeadSize), raw.size()));

    Folder f;
    writeBytes(f / "TELNET.RAW", raw);
    ASSERT_EQ(f.file.checkAtStartup(f.directory), std::nullopt);
    const int nodes = static_cast<int>(raw.size() / TTelnetRec::kSize);
    // More than 100 nodes means that no padding rows are added, so the row count equals the record
    // count.
    EXPECT_GT(nodes, 100);
    EXPECT_EQ(f.directory.NodeCount(), nodes);

    std::set<std::string> seen;
    const std::string types = "SACNU ";
    for (int r = 1; r <= nodes; ++r) {
        const auto& rec = f.directory.record(r);
        EXPECT_FALSE(rec.name().empty()) << r;
        // Names are compared upper-cased, so two names that differ only in case count as listed
        // twice.
        EXPECT_TRUE(seen.insert(upper(rec.name())).second) << rec.name() << " is listed twice";
        EXPECT_NE(rec.host().find('.'), std::string::npos) << rec.name();
        // find_first_not_of on an empty port gives npos, so an empty port passes.
        EXPECT_EQ(rec.port().find_first_not_of("0123456789"), std::string::npos) << rec.name();
        EXPECT_NE(types.find(rec.serverType()), std::string::npos) << rec.name();
    }
    const auto& counts = f.directory.serverTypeCounts();
    // Each record falls into one of these counters, so together they must add up to the number of
    // nodes.
    EXPECT_EQ(counts.count('S') + counts.count('A') + counts.count('C') + counts.count('N') +
                  counts.count('U') + counts.unknown(),
              nodes);
    EXPECT_GT(counts.count('S'), counts.count('A')); // most public nodes run DXSpider

    // Saving the seed as the operator's directory gives the same bytes.
    ASSERT_TRUE(f.file.SaveNodeDirectory(f.directory));
    EXPECT_EQ(readBytes(f / "TELNET.DAT"), raw);
}
