/*
 * Tests whole-file reads, start-of-file reads and the data-file probe against each kind of thing
 * that can stand at a path. A fresh temporary folder per case holds what make builds there. Both
 * reads must return bytes only for regular files, and otherwise leave an error naming the path and
 * the reason. The probe sorts each thing into missing, readable or unreadable.
 */
#include "WholeFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The kinds of thing that can stand in a data file's place. A folder is used for "there but unreadable"
// because the tests may run as root, whom no permission bits stop.
enum class Thing { Nothing, Regular, Empty, Folder, Fifo, LinkToDevZero, DanglingLink };

// Nothing leaves the path absent. The dangling link points at a sibling "gone" that is never
// created, so the link exists while its target does not.
void make(const std::filesystem::path& at, Thing thing) {
    switch (thing) {
    case Thing::Nothing:
        break;
    case Thing::Regular:
        writeBytes(at, "DXCC");
        break;
    case Thing::Empty:
        writeBytes(at, "");
        break;
    case Thing::Folder:
        std::filesystem::create_directory(at);
        break;
    case Thing::Fifo:
        // A failing ASSERT here returns from make only, not from the calling test.
        ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        break;
    case Thing::LinkToDevZero:
        std::filesystem::create_symlink("/dev/zero", at);
        break;
    case Thing::DanglingLink:
        std::filesystem::create_symlink(at.parent_path() / "gone", at);
        break;
    }
}

} // namespace

TEST(WholeFile, ReadsRegularFilesOnlyAndSaysWhyNot) {
    struct Case {
        Thing thing;
        std::optional<std::string> bytes;
        const char* reason; // in the error when nothing is read
    };
    const Case cases[] = {
        {Thing::Regular, "DXCC", ""},
        {Thing::Empty, "", ""},
        {Thing::Nothing, std::nullopt, "No such file or directory"},
        {Thing::Folder, std::nullopt, "it is a folder"},
        {Thing::Fifo, std::nullopt, "it is not a regular file"}, // refused without waiting for a writer
        {Thing::LinkToDevZero, std::nullopt, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir / "DXCC.DAT";
        make(file, c.thing);
        std::string error;
        // Both reads share one error string, so the checks below see what the second call left. A
        // limit of 100 exceeds the four-byte content, so both reads must give the same bytes.
        EXPECT_EQ(readWholeFile(file, &error), c.bytes) << static_cast<int>(c.thing);
        EXPECT_EQ(readFileStart(file, 100, &error), c.bytes) << static_cast<int>(c.thing);
        if (!c.bytes) {
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST(WholeFile, ReadsOnlyTheStartOfALongFile) {
    TempDir dir;
    const auto file = dir / "DXCC.DAT";
    writeBytes(file, std::string(1000, 'a') + std::string(5000, 'b'));
    // A limit of 1000 stops exactly at the end of the 'a' run. A limit of 0 gives an empty string,
    // not nullopt, and 10000 returns all 6000 bytes.
    EXPECT_EQ(readFileStart(file, 1000), std::string(1000, 'a'));
    EXPECT_EQ(readFileStart(file, 0), "");
    EXPECT_EQ(readFileStart(file, 10000)->size(), 6000u);
}

TEST(WholeFile, ProbeTellsMissingFromUnreadable) {
    struct Case {
        Thing thing;
        DataFileState state;
    };
    const Case cases[] = {
        {Thing::Nothing, DataFileState::Missing},          {Thing::DanglingLink, DataFileState::Missing},
        {Thing::Regular, DataFileState::Readable},         {Thing::Empty, DataFileState::Readable},
        {Thing::Folder, DataFileState::Unreadable},        {Thing::Fifo, DataFileState::Unreadable},
        {Thing::LinkToDevZero, DataFileState::Unreadable},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir / "IOTA.DAT";
        make(file, c.thing);
        std::string reason;
        // A dangling link counts as missing, like no file at all. Things that exist but are not
        // regular files are unreadable, and only those fill in a reason.
        EXPECT_EQ(probeDataFile(file, &reason), c.state) << static_cast<int>(c.thing);
        EXPECT_EQ(reason.empty(), c.state != DataFileState::Unreadable) << static_cast<int>(c.thing);
    }
}
