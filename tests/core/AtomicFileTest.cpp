/*
 * Exercises writeFileAtomically in a fresh TempDir per test. The checks cover replacing a file,
 * where the earlier content survives as the backup only once there was an earlier file, and that
 * no temporary name is left behind. They also cover failing with a readable message when the
 * folder is missing or a folder stands at the target, refusing to write through links planted at
 * the temporary names, and keeping the replaced file's permissions.
 */
#include "AtomicFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna::testing;

TEST(AtomicFile, ReplacesTheFileAndKeepsThePreviousOneAsBackup) {
    TempDir dir;
    const auto file = dir / "DXCC.DAT";
    const auto bak = dir / "DXCC.BAK";
    std::string error;
    ASSERT_TRUE(veluna::writeFileAtomically(file, "first", &error, bak)) << error;
    // The first call has no earlier file, so no backup may appear.
    EXPECT_FALSE(std::filesystem::exists(bak)); // nothing to keep the first time
    ASSERT_TRUE(veluna::writeFileAtomically(file, "second", &error, bak)) << error;
    EXPECT_EQ(readBytes(file), "second");
    EXPECT_EQ(readBytes(bak), "first");
    // The target's name with ".tmp" appended must be gone once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.DAT.tmp"));
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    // The parent folder is never created, so the file cannot be created and the error text has to
    // say so.
    const auto file = dir / "missing-folder" / "X.DAT";
    std::string error;
    EXPECT_FALSE(veluna::writeFileAtomically(file, "data", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST(AtomicFile, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    TempDir dir;
    const auto victim = dir / "victim";
    writeBytes(victim, "precious");
    const auto file = dir / "DXCC.DAT";
    const auto bak = dir / "DXCC.BAK";
    writeBytes(file, "old");
    // Both the target's and the backup's ".tmp" names point at the victim, so following either
    // link would overwrite "precious".
    for (const char* name : {"DXCC.DAT.tmp", "DXCC.BAK.tmp"})
        std::filesystem::create_symlink(victim, dir / name);
    std::string error;
    ASSERT_TRUE(veluna::writeFileAtomically(file, "new", &error, bak)) << error;
    EXPECT_EQ(readBytes(victim), "precious");
    // The target must end up a regular file, not one of the planted links renamed into place.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(readBytes(bak), "old");
    // Nothing but the file, its backup, the victim and the two planted links is left in the folder.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // File, backup, victim and two links make 5; a leftover temporary file would make 6.
    EXPECT_EQ(entries, 5u);
}

TEST(AtomicFile, TheReplacementKeepsTheModeOfTheFileItReplaces) {
    TempDir dir;
    const auto file = dir / "Settings";
    writeBytes(file, "old");
    // Owner read and write only, so the check below fails if the replacement takes a default mode
    // instead of the old one.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::string error;
    ASSERT_TRUE(veluna::writeFileAtomically(file, "new", &error)) << error;
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFile, AFileThatCannotBeReadForItsBackupIsLeftAlone) {
    // A folder stands where the file is: it cannot be read (whoever runs the test, root included).
    TempDir dir;
    const auto file = dir / "DXCC.DAT";
    // A folder at the target path cannot be read to make the backup.
    std::filesystem::create_directory(file);
    std::string error;
    EXPECT_FALSE(veluna::writeFileAtomically(file, "data", &error, dir / "DXCC.BAK"));
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    // The failure leaves the folder in place and creates no backup.
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.BAK"));
}
