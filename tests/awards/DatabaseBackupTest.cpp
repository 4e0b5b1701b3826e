/*
 * Drives DatabaseBackup::run over two temporary folders, with a recording notifier, numbered texts
 * and a free-space callback whose answer each test sets through free. Each test checks the
 * outcome, the boxes asked and shown, and the copied bytes.
 */
#include "DatabaseBackup.h"
#include "AwardsTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct BackupFixture : ::testing::Test {
    TempDir data;
    TempDir target;
    RecordingNotifier notifier;
    LanguageText texts = numberedTexts();
    std::uintmax_t free = 1'000'000;
    // The callback reads free at each call, so changing free between runs changes what run sees.
    DatabaseBackup backup{notifier, texts, [this](const std::filesystem::path&) {
                              return std::optional<std::uintmax_t>(free);
                          }};

    void SetUp() override {
        writeBytes(data / "DXCC.DAT", dxccFile({dxcc("DL"), dxcc("K")}));
        writeBytes(data / "IOTA.DAT", IotaFile::encode(rawRecords()));
    }
    std::vector<Box> shown(BoxKind kind, int line) { return {{kind, texts[line]}}; }
};

} // namespace

// A confirmed run asks with text 334 and, once both files are copied, shows text 68.
TEST_F(BackupFixture, CopiesBothDatabasesAfterConfirmation) {
    EXPECT_EQ(backup.run(data.path(), target.path()), BackupOutcome::Done);
    EXPECT_EQ(notifier.asked(), shown(BoxKind::Information, 334));
    EXPECT_EQ(notifier.shown(), shown(BoxKind::Information, 68));
    EXPECT_EQ(readBytes(target / "DXCC.DAT"), readBytes(data / "DXCC.DAT"));
    EXPECT_EQ(readBytes(target / "IOTA.DAT"), readBytes(data / "IOTA.DAT"));
}

TEST_F(BackupFixture, NothingHappensWithoutConfirmation) {
    notifier.answer = false;
    EXPECT_EQ(backup.run(data.path(), target.path()), BackupOutcome::Cancelled);
    EXPECT_TRUE(notifier.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(target / "DXCC.DAT"));
}

TEST_F(BackupFixture, AMissingFolderOrTooLittleSpaceStopsWithTheNotReadyText) {
    EXPECT_EQ(backup.run(data.path(), target / "unplugged"), BackupOutcome::NotReady);
    EXPECT_EQ(notifier.shown(), shown(BoxKind::Error, 335));

    struct Case {
        std::uintmax_t free;
        BackupOutcome outcome;
    };
    // The two files take 88 + 81200 bytes; the folder must still offer 96000 as it always had to.
    const Case cases[] = {{95999, BackupOutcome::NotReady}, {96000, BackupOutcome::Done}};
    for (const auto& c : cases) {
        notifier.clear();
        free = c.free;
        EXPECT_EQ(backup.run(data.path(), target.path()), c.outcome) << c.free;
        EXPECT_EQ(notifier.shown(), c.outcome == BackupOutcome::Done ? shown(BoxKind::Information, 68)
                                                                     : shown(BoxKind::Error, 335));
    }
}

TEST_F(BackupFixture, LargerDatabasesNeedTheirOwnSize) {
    std::vector<TDxccRec> many(400, dxcc("P5"));
    // 400 × 44 = 17600, and with IOTA's 81200 the need of 98800 exceeds 96000, so one byte less is
    // NotReady.
    writeBytes(data / "DXCC.DAT", dxccFile(many)); // 17600 + 81200 bytes
    free = 98799;
    EXPECT_EQ(backup.run(data.path(), target.path()), BackupOutcome::NotReady);
    free = 98800;
    EXPECT_EQ(backup.run(data.path(), target.path()), BackupOutcome::Done);
}

TEST_F(BackupFixture, AnUnreadableSourceOrUnwritableTargetIsReportedAndNothingIsHalfCopied) {
    writeBytes(target / "DXCC.DAT", "earlier backup");
    std::filesystem::remove(data / "IOTA.DAT");
    EXPECT_EQ(backup.run(data.path(), target.path()), BackupOutcome::SourceUnreadable);
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, "Text 323: IOTA.DAT"}}));
    EXPECT_EQ(readBytes(target / "DXCC.DAT"), "earlier backup"); // not replaced by half a pair

    writeBytes(data / "IOTA.DAT", "iota");
    std::filesystem::create_directory(target / "IOTA.DAT"); // a target that cannot be replaced
    notifier.clear();
    EXPECT_EQ(backup.run(data.path(), target.path()), BackupOutcome::TargetNotCreated);
    ASSERT_EQ(notifier.shown().size(), 1u);
    EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Error);
    // Text 318 is followed by the full path of the target that could not be created.
    EXPECT_EQ(notifier.shown()[0].text, "Text 318: " + (target / "IOTA.DAT").string());
}
