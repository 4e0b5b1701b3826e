/*
 * Tests IotaUpdate::run, which rebuilds IOTA.DAT from the IOTA.RAW reference list while keeping
 * each record's status. On success it asks Text 327, keeps the old IOTA.DAT as IOTA.SAV and
 * reloads the database from the new file. It also sets IotaLast and saves the settings once, then
 * shows Text 68. Each failure has its own outcome and leaves IOTA.DAT, the settings and the
 * database untouched.
 */
#include "IotaUpdate.h"
#include "AwardsTestSupport.h"
#include "IotaDatabase.h"
#include "TSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct UpdateFixture : ::testing::Test {
    TempDir dir;
    TSettings settings;
    RecordingNotifier notifier;
    LanguageText texts = numberedTexts();
    IotaDatabase db;
    int saves = 0;
    IotaUpdate update{notifier, texts};

    // Every record starts as '-' with placeholder texts, except three statuses. These include one
    // on EU-191, which the list does not issue, so the test shows a status survives even there.
    std::vector<TIotaRec> operatorsDatabase() {
        std::vector<TIotaRec> recs(kIotaRecords, TIotaRec{'-', "OLD", "Old name", ' '});
        recs[4].Status = 'C';    // EU-005
        recs[1061].Status = 'W'; // OC-112
        recs[190].Status = 'A';  // EU-191, not issued in the new list
        return recs;
    }
    IotaUpdateOutcome run() {
        return update.run(
            dir.path(), settings, [this](TSettings&) { ++saves; }, db);
    }
};

} // namespace

TEST_F(UpdateFixture, RecordsTakeTheNewListAndKeepTheirStatus) {
    // The list issues slots 185 and 1250.
    writeBytes(dir / "IOTA.RAW", IotaFile::encode(rawRecords({185, 1250})));
    const std::string old = IotaFile::encode(operatorsDatabase());
    writeBytes(dir / "IOTA.DAT", old);
    ASSERT_EQ(run(), IotaUpdateOutcome::Done);

    EXPECT_EQ(notifier.asked(), (std::vector<Box>{{BoxKind::Question, "Text 327"}}));
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Information, "Text 68"}}));
    // IOTA.SAV is the old IOTA.DAT, byte for byte.
    EXPECT_EQ(readBytes(dir / "IOTA.SAV"), old);
    // The database in memory is the new file.
    EXPECT_EQ(db.record(5).Status, 'C');
    EXPECT_EQ(trimRight(db.record(5).Name), "Raw EU-005");
    EXPECT_EQ(trimRight(db.record(5).Dxcc), "R0");
    EXPECT_EQ(db.record(5).Region, 'B');
    EXPECT_EQ(db.record(1062).Status, 'W');
    // A status on an unissued slot is kept, even though the slot stays blank in the list.
    EXPECT_EQ(db.record(191).Status, 'A');
    EXPECT_TRUE(db.isUnissued(191));
    // Named records per continent.
    EXPECT_EQ(settings.IotaLast, (std::array<std::int32_t, 7>{181, 135, 50, 200, 250, 286, 100}));
    EXPECT_EQ(saves, 1);
}

TEST_F(UpdateFixture, FailuresChangeNothing) {
    const std::string old = IotaFile::encode(operatorsDatabase());
    const auto before = settings.IotaLast;
    struct Case {
        bool raw;
        bool dat;
        bool confirm;
        IotaUpdateOutcome outcome;
        std::string message;
    };
    // The list unreadable, the confirmation declined, and IOTA.DAT missing. Only a declined
    // confirmation shows no error box.
    const Case cases[] = {
        {false, true, true, IotaUpdateOutcome::RawUnreadable, "Text 323: IOTA.RAW"},
        {true, true, false, IotaUpdateOutcome::Cancelled, ""},
        {true, false, true, IotaUpdateOutcome::DatUnreadable, "Text 323: IOTA.DAT"},
    };
    for (const auto& c : cases) {
        // Both files are removed on each pass, so a case with a file switched off really lacks it.
        std::filesystem::remove(dir / "IOTA.RAW");
        std::filesystem::remove(dir / "IOTA.DAT");
        if (c.raw)
            writeBytes(dir / "IOTA.RAW", IotaFile::encode(rawRecords()));
        if (c.dat)
            writeBytes(dir / "IOTA.DAT", old);
        notifier.clear();
        notifier.answer = c.confirm;
        EXPECT_EQ(run(), c.outcome);
        if (c.message.empty())
            EXPECT_TRUE(notifier.shown().empty());
        else
            EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, c.message}}));
        if (c.dat) {
            EXPECT_EQ(readBytes(dir / "IOTA.DAT"), old);
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "IOTA.SAV"));
    }
    EXPECT_EQ(settings.IotaLast, before);
    EXPECT_EQ(saves, 0);
    // A blank name shows that no failing case ever loaded anything into the database.
    EXPECT_EQ(db.record(1).Name, std::string(50, ' ')); // never reloaded
}

TEST_F(UpdateFixture, WhenTheCopyCannotBeKeptTheUpdateStops) {
    writeBytes(dir / "IOTA.RAW", IotaFile::encode(rawRecords()));
    const std::string old = IotaFile::encode(operatorsDatabase());
    writeBytes(dir / "IOTA.DAT", old);
    // A directory with a child sits where IOTA.SAV should go, so the old file cannot be kept
    // there. The update must stop with Text 322 before IOTA.DAT is changed.
    std::filesystem::create_directory(dir / "IOTA.SAV");
    std::filesystem::create_directory(dir / "IOTA.SAV" / "busy");
    EXPECT_EQ(run(), IotaUpdateOutcome::NotKept);
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, "Text 322"}}));
    EXPECT_EQ(readBytes(dir / "IOTA.DAT"), old);
}
