/*
 * Tests IotaUnsavedChanges::settle, which asks Text 94 when the database holds marked edits. Yes
 * saves the database, with IOTA.BAK as the previous file. No reloads IOTA.DAT and drops the edits.
 * Cancel keeps the edits, and settle then returns false so the caller stops. A failed save or
 * reload shows an error, keeps the edits and also returns false. IotaUpdateCommand runs this
 * settling before its own question, Text 327.
 */
#include "IotaUnsavedChanges.h"
#include "AwardsTestSupport.h"
#include "IotaDatabase.h"
#include "IotaUpdateCommand.h"
#include "TSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct UnsavedFixture : ::testing::Test {
    TempDir dir;
    RecordingNotifier notifier;
    // numberedTexts gives "Text N" strings, so the tests can check which message or question was
    // shown by its number.
    LanguageText texts = numberedTexts();
    IotaDatabase db;
    // Holds the bytes last written, for comparing the file after each answer.
    std::string saved; // IOTA.DAT as the operator last saved it

    void SetUp() override {
        saved = IotaFile::encode(rawRecords());
        writeBytes(dir / "IOTA.DAT", saved);
        ASSERT_TRUE(db.LoadIota(dir.path()));
    }
    // A new settler is built on each call, so no state carries over between calls.
    bool settle() { return IotaUnsavedChanges(db, notifier, texts, dir.path()).settle(); }
};

} // namespace

TEST_F(UnsavedFixture, NothingChangedAsksNothing) {
    EXPECT_TRUE(settle());
    EXPECT_TRUE(notifier.boxes().empty());
}

TEST_F(UnsavedFixture, TheThreeAnswers) {
    struct Case {
        Answer answer;
        bool goOn;
        char statusInMemory;
        bool savedWithBackup;
    };
    const Case cases[] = {
        {Answer::Yes, true, 'W', true},
        {Answer::No, true, '-', false},
        {Answer::Cancel, false, 'W', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The file is restored, the backup removed and the database reloaded, so each answer
        // starts with no edits and no IOTA.BAK.
        writeBytes(dir / "IOTA.DAT", saved);
        std::filesystem::remove(dir / "IOTA.BAK");
        ASSERT_TRUE(db.LoadIota(dir.path()));
        notifier.clear();
        db.setStatus(5, 'W');
        // Two different fields on two records are edited, so the save has to carry both.
        db.setName(6, "Renamed");
        notifier.threeWayAnswer = c.answer;

        EXPECT_EQ(settle(), c.goOn);
        // The question is the only box. A successful settle shows nothing else.
        EXPECT_EQ(notifier.asked(), (std::vector<Box>{{BoxKind::Question, "Text 94"}}));
        EXPECT_TRUE(notifier.shown().empty());
        EXPECT_EQ(db.record(5).Status, c.statusInMemory);
        // Cancel keeps the edits to be saved later; the other answers settle them.
        EXPECT_EQ(db.hasChanges(), c.answer == Answer::Cancel);
        if (c.savedWithBackup) {
            EXPECT_EQ(readBytes(dir / "IOTA.BAK"), saved);
            // The saved file is read back through a second database, which shows the edits reached
            // the disk.
            IotaDatabase reread;
            ASSERT_TRUE(reread.LoadIota(dir.path()));
            EXPECT_EQ(reread.record(5).Status, 'W');
            EXPECT_EQ(trimRight(reread.record(6).Name), "Renamed");
        } else {
            EXPECT_EQ(readBytes(dir / "IOTA.DAT"), saved);
            EXPECT_FALSE(std::filesystem::exists(dir / "IOTA.BAK"));
        }
    }
}

TEST_F(UnsavedFixture, AFailedSaveOrReloadKeepsTheEditsAndSaysSo) {
    struct Case {
        Answer answer;
        const char* message;
    };
    const Case cases[] = {{Answer::Yes, "Text 318: IOTA.DAT"}, {Answer::No, "Text 323: IOTA.DAT"}};
    for (const Case& c : cases) {
        // The folder inside the temporary directory was never created, so the save under Yes and
        // the reload under No both fail.
        TempDir gone;
        std::filesystem::path folder = gone / "removed";
        notifier.clear();
        notifier.threeWayAnswer = c.answer;
        db.setStatus(5, 'C');
        EXPECT_FALSE(IotaUnsavedChanges(db, notifier, texts, folder).settle());
        EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, c.message}}));
        EXPECT_EQ(db.record(5).Status, 'C');
        // After a failure the edit stays both in memory and marked, so it can still be saved
        // later.
        EXPECT_TRUE(db.marked(5, icStatus));
    }
}

TEST_F(UnsavedFixture, TheUpdateSettlesUnsavedEditsFirst) {
    struct Case {
        Answer answer;
        IotaUpdateOutcome outcome;
        char statusAfter; // of the edited record
        std::vector<std::string> questions;
    };
    const Case cases[] = {
        // Saved first, the edit is one of the statuses the update keeps.
        {Answer::Yes, IotaUpdateOutcome::Done, 'W', {"Text 94", "Text 327"}},
        {Answer::No, IotaUpdateOutcome::Done, '-', {"Text 94", "Text 327"}},
        // Cancel stops before the update asks anything or touches a file.
        {Answer::Cancel, IotaUpdateOutcome::Cancelled, 'W', {"Text 94"}},
    };
    // The list has slot 185 issued. IOTA.SAV is removed on each pass, so its presence shows that
    // the update ran.
    writeBytes(dir / "IOTA.RAW", IotaFile::encode(rawRecords({185})));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        writeBytes(dir / "IOTA.DAT", saved);
        std::filesystem::remove(dir / "IOTA.SAV");
        ASSERT_TRUE(db.LoadIota(dir.path()));
        notifier.clear();
        notifier.threeWayAnswer = c.answer;
        // answer confirms the update's own question, Text 327, separately from the three-way
        // answer.
        notifier.answer = true;
        db.setStatus(5, 'W');
        TSettings settings;
        int saves = 0;
        EXPECT_EQ(IotaUpdateCommand(db, notifier, texts)
                      .run(dir.path(), settings, [&saves](TSettings&) { ++saves; }),
                  c.outcome);
        EXPECT_EQ(notifier.askedTexts(), c.questions);
        EXPECT_EQ(db.record(5).Status, c.statusAfter);
        const bool updated = c.outcome == IotaUpdateOutcome::Done;
        EXPECT_EQ(saves, updated ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(dir / "IOTA.SAV"), updated);
        if (updated) {
            EXPECT_EQ(settings.IotaLast, (std::array<std::int32_t, 7>{181, 135, 50, 200, 250, 285, 100}));
            EXPECT_FALSE(db.hasChanges());
        }
    }
}
