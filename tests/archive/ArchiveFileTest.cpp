/*
 * Tests ArchiveFile and checkArchivesAtStartup: at startup an archive keeps its .DAT, or takes its
 * .RAW template by renaming it, or is created empty, and the first archive that cannot be made or
 * read stops the startup with a message naming it. Records have a fixed size with a leading length
 * byte, so a longer text is cut to the record's space, and a partial record at the end is not
 * counted and is written over by the next append. Appending to a missing archive fails without
 * creating it.
 */
#include "ArchiveFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

// DX has only its template, which becomes its archive and is gone afterwards; WWV already has an
// archive, which is kept; the other three archives are made empty.
TEST(ArchiveFile, StartupKeepsRenamesOrCreates) {
    TempDir dir;
    // encode with 79 gives an 80-byte DX record: the length byte and 79 text bytes.
    writeBytes(dir / "DXINFO.RAW", ArchiveFile::encode("template spot", 79));
    writeBytes(dir / "WWVINFO.DAT", ArchiveFile::encode("kept", 79));
    writeBytes(dir / "WWVINFO.RAW", "never used");
    EXPECT_FALSE(checkArchivesAtStartup(dir.path()).has_value());
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).read(0).value(), "template spot");
    EXPECT_FALSE(std::filesystem::exists(dir / "DXINFO.RAW"));
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Wwv).read(0).value(), "kept");
    for (const char* name : {"ANNINFO.DAT", "CHATINFO.DAT", "TALKINFO.DAT"})
        EXPECT_EQ(std::filesystem::file_size(dir / name), 0u) << name;
}

// Nothing can be created in a missing folder; DX is named because it is the first archive tried,
// while checkAtStartup on a single archive names that one.
TEST(ArchiveFile, StartupFailsWithTheArchivesText) {
    TempDir dir;
    const auto missing = dir / "no-such-folder";
    EXPECT_EQ(checkArchivesAtStartup(missing).value(), "Unable to create DXINFO.DAT, can't start VELUNA");
    EXPECT_EQ(ArchiveFile(missing, ArchiveKind::Talk).checkAtStartup().value(),
              "Unable to create TALKINFO.DAT, can't start VELUNA");
}

TEST(ArchiveFile, AnArchiveThatIsThereButUnreadableStopsTheStartUpAndIsKept) {
    // A folder or a FIFO in the archive's place, its template beside it: neither is touched, nothing waits.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"folder",
         [](const std::filesystem::path& at) {
             std::filesystem::create_directory(at);
             writeBytes(at / "inside", "kept");
         },
         "it is a folder"},
        {"FIFO", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         "it is not a regular file"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string raw = ArchiveFile::encode("template spot", 79);
        writeBytes(dir / "DXINFO.RAW", raw);
        c.make(dir / "DXINFO.DAT");
        // The reason in parentheses tells a folder apart from any other file that is not a regular
        // one.
        EXPECT_EQ(checkArchivesAtStartup(dir.path()),
                  "Unable to read DXINFO.DAT (" + std::string(c.reason) + "), can't start VELUNA")
            << c.what;
        EXPECT_EQ(readBytes(dir / "DXINFO.RAW"), raw) << c.what;
        const auto status = std::filesystem::symlink_status(dir / "DXINFO.DAT");
        EXPECT_TRUE(c.what == std::string("folder") ? readBytes(dir / "DXINFO.DAT" / "inside") == "kept"
                                                    : std::filesystem::is_fifo(status))
            << c.what;
        // The archives after it were not looked at.
        EXPECT_FALSE(std::filesystem::exists(dir / "WWVINFO.DAT")) << c.what;
    }
}

// The 200-character text is cut to 160 with length byte 160, and the second record starts at byte
// 161.
TEST(ArchiveFile, RecordsHaveTheirLengthByteAndFixedSize) {
    TempDir dir;
    ArchiveFile chat(dir.path(), ArchiveKind::Chat);
    ASSERT_FALSE(chat.checkAtStartup());
    ASSERT_TRUE(chat.append("short"));
    ASSERT_TRUE(chat.append(std::string(200, 'x')));
    const std::string bytes = readBytes(chat.path());
    ASSERT_EQ(bytes.size(), 2u * 161);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 5);
    EXPECT_EQ(bytes.substr(1, 5), "short");
    EXPECT_EQ(static_cast<unsigned char>(bytes[161]), 160);
    EXPECT_EQ(chat.read(1).value(), std::string(160, 'x'));
    // Reading past the last record gives no value instead of failing.
    EXPECT_FALSE(chat.read(2).has_value());
}

// Eighty whole bytes plus ten of a broken-off record count as one record; the next append starts
// at byte 80, so the file ends at exactly two records.
TEST(ArchiveFile, APartialRecordAtTheEndIsNotCountedAndIsOverwritten) {
    TempDir dir;
    ArchiveFile dx(dir.path(), ArchiveKind::Dx);
    writeBytes(dx.path(), ArchiveFile::encode("one", 79) + "broken off");
    EXPECT_EQ(dx.recordCount(), 1u);
    ASSERT_TRUE(dx.append("two"));
    EXPECT_EQ(std::filesystem::file_size(dx.path()), 160u);
    EXPECT_EQ(dx.read(1).value(), "two");
}

// Nothing made the TALK file, so append returns false and does not create it.
TEST(ArchiveFile, AppendToAMissingArchiveDropsTheRecord) {
    TempDir dir;
    ArchiveFile talk(dir.path(), ArchiveKind::Talk);
    EXPECT_FALSE(talk.append("lost"));
    EXPECT_FALSE(std::filesystem::exists(talk.path()));
}
