/*
 * Tests the two conversions of an older IOTA.DAT into the current 1400-record layout.
 * ConvertIota1200 reads a 1200-byte file of status bytes, and ConvertIota69600 reads a file of old
 * records. Each keeps the old statuses at their references and takes every other field from
 * IOTA.RAW. Each keeps the old file as a backup (IOTA.DOS or IOTA.199), writes IOTA.DAT, sets
 * IotaLast and saves the settings once through the callback. Errors go through the notifier, and
 * an existing backup stops a second run before anything is written.
 */
#include "IotaConversion.h"
#include "AwardsTestSupport.h"
#include "IotaDatabase.h"
#include "TSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Ties the conversion to a temporary folder, fresh settings and a notifier that records its boxes.
// The save callback only counts calls, so each test can check that the settings were saved exactly
// once, or not at all.
struct ConversionFixture : ::testing::Test {
    TempDir dir;
    TSettings settings;
    RecordingNotifier notifier;
    int saves = 0;
    IotaConversion conversion{dir.path(), settings, notifier, [this](const TSettings&) { ++saves; }};
    // Record numbers of new slots the reference list has issued: EU-185, the deleted EU-190, OC-300.
    const std::vector<int> issuedNew = {185, 190, 1250};

    // Record 190, EU-190, gets a name starting with '*', which marks a reference as deleted. So
    // the list issues EU-190 and deletes it at once.
    std::vector<TIotaRec> raw() {
        auto recs = rawRecords(issuedNew);
        recs[189].Name = "*Withdrawn";
        return recs;
    }
    // The list is written in the same record encoding that IOTA.DAT uses.
    void writeRaw() { writeBytes(dir / "IOTA.RAW", IotaFile::encode(raw())); }
    std::vector<TIotaRec> converted() { return IotaFile::decode(readBytes(dir / "IOTA.DAT")); }
    // Expects exactly one box. Returning "" on an empty list keeps the streamed assertion message
    // from indexing past the end.
    std::string onlyError() {
        EXPECT_EQ(notifier.shown().size(), 1u);
        return notifier.shown().empty() ? "" : notifier.shown()[0].text;
    }
};

// The old position of each new record, or -1 for a new slot.
int oldPosition(int index) {
    // Walks the blocks in table order, adding up the old capacities of the blocks before the one
    // that holds the index. For example, for index 221 (AF-001), EU gives n = 221, which is beyond
    // its capacity of 220, so before becomes EU's 180. AF then gives n = 1, which is within its
    // old capacity, so the result is 180. Index 181 gives n = 181 in EU, which is above the old
    // 180, so the result is -1.
    int before = 0;
    for (const IotaBlock& b : kIotaBlockTable) {
        const int n = index - b.first + 1;
        if (n >= 1 && n <= b.capacity)
            return n <= b.oldCapacity ? before + n - 1 : -1;
        before += b.oldCapacity;
    }
    // An index outside every block has no old position either.
    return -1;
}

} // namespace

TEST_F(ConversionFixture, StatusBytesKeepTheirReferencesAndEverythingElseComesFromTheList) {
    writeRaw();
    // The old status file is a fixed fixture, read as raw bytes.
    const std::string old = readBytes(std::filesystem::path(VELUNA_FIXTURES) / "awards" / "IOTA1200.DAT");
    writeBytes(dir / "IOTA.DAT", old);
    ASSERT_TRUE(conversion.ConvertIota1200().ok) << onlyError();
    EXPECT_TRUE(notifier.shown().empty());
    // The backup is the untouched original, byte for byte.
    EXPECT_EQ(readBytes(dir / "IOTA.DOS"), old);

    const auto recs = converted();
    ASSERT_EQ(recs.size(), 1400u);
    const auto list = raw();
    for (int index = 1; index <= kIotaRecords; ++index) {
        const auto& r = recs[static_cast<std::size_t>(index - 1)];
        const auto& l = list[static_cast<std::size_t>(index - 1)];
        const int at = oldPosition(index);
        // A reference that existed before gets its old byte in upper case. A new slot starts as
        // '-'.
        ASSERT_EQ(r.Status, at < 0 ? '-' : upperChar(old[static_cast<std::size_t>(at)])) << index;
        // Names from the list come back padded with spaces to the 50-character field.
        ASSERT_EQ(r.Name, l.Name + std::string(50 - l.Name.size(), ' ')) << index;
        ASSERT_EQ(r.Region, l.Region) << index;
    }
    // AF-001 reads the first old byte after EU's 180.
    EXPECT_EQ(recs[IotaBlocks::indexOf("AF-001") - 1].Status, old[180]);
    // EU: 180 old references, raised to the new EU-185 (EU-190 is deleted); OC to OC-300.
    EXPECT_EQ(settings.IotaLast, (std::array<std::int32_t, 7>{185, 135, 50, 200, 250, 300, 100}));
    EXPECT_EQ(saves, 1);

    // A second attempt finds the backup and stops.
    notifier.clear();
    // A second run with the same input must refuse because IOTA.DOS is already there, and it must
    // leave IOTA.DAT as it found it.
    writeBytes(dir / "IOTA.DAT", old);
    const auto again = conversion.ConvertIota1200();
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.fatalText, "A backup file IOTA.DOS already exists, remove it first !");
    EXPECT_EQ(onlyError(), again.fatalText);
    EXPECT_EQ(readBytes(dir / "IOTA.DAT"), old);
}

// The reference list is checked before any backup is made or settings are saved, whether it is
// absent or one byte short.
TEST_F(ConversionFixture, TheStatusConversionNeedsAWholeReferenceList) {
    writeBytes(dir / "IOTA.DAT", std::string(1200, '-'));
    struct Case {
        std::string raw; // empty: no IOTA.RAW
        std::string text;
    };
    const Case cases[] = {
        {"", "IOTA.RAW is missing, IOTA database conversion failed !"},
        {std::string(81199, ' '), "IOTA.RAW must be 81200 bytes in size !"},
    };
    for (const auto& c : cases) {
        notifier.clear();
        // Removing the list on each pass makes the "missing" case really have no file, even after
        // an earlier pass.
        std::filesystem::remove(dir / "IOTA.RAW");
        if (!c.raw.empty())
            writeBytes(dir / "IOTA.RAW", c.raw);
        const auto r = conversion.ConvertIota1200();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fatalText, c.text);
        EXPECT_EQ(onlyError(), c.text);
        EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Error);
        // A failed check must not leave a backup behind, or the next attempt would stop at it.
        EXPECT_FALSE(std::filesystem::exists(dir / "IOTA.DOS"));
    }
    EXPECT_EQ(saves, 0);
}

TEST_F(ConversionFixture, OldRecordsTakeTheListsTextsAndKeepTheirStatus) {
    writeRaw();
    std::vector<TIotaRec> old;
    for (int i = 0; i < kIotaOldRecords; ++i)
        old.push_back(TIotaRec{"-WCA"[i % 4], "OLD", "Old group " + std::to_string(i), ' '});
    const std::string oldBytes = IotaFile::encode(old);
    // Guards the input size, so a failure below points at the conversion rather than the test
    // data.
    ASSERT_EQ(oldBytes.size(), IotaFile::kOldRecordsSize);
    writeBytes(dir / "IOTA.DAT", oldBytes);
    ASSERT_TRUE(conversion.ConvertIota69600().ok) << onlyError();
    EXPECT_EQ(readBytes(dir / "IOTA.199"), oldBytes);
    const auto recs = converted();
    const auto list = raw();
    for (int index = 1; index <= kIotaRecords; ++index) {
        const int at = oldPosition(index);
        const auto& r = recs[static_cast<std::size_t>(index - 1)];
        // Old records keep only their status here. Name and prefix come from the list.
        ASSERT_EQ(r.Status, at < 0 ? '-' : old[static_cast<std::size_t>(at)].Status) << index;
        ASSERT_EQ(trimRight(r.Name), trimRight(list[static_cast<std::size_t>(index - 1)].Name)) << index;
        ASSERT_EQ(trimRight(r.Dxcc), trimRight(list[static_cast<std::size_t>(index - 1)].Dxcc)) << index;
    }
    EXPECT_EQ(settings.IotaLast, (std::array<std::int32_t, 7>{185, 135, 50, 200, 250, 300, 100}));
    EXPECT_EQ(saves, 1);
}

TEST_F(ConversionFixture, WithoutAListOldRecordsStayAndNewSlotsAreBlank) {
    std::vector<TIotaRec> old;
    for (int i = 0; i < kIotaOldRecords; ++i)
        old.push_back(
            TIotaRec{'W', "OLD", i < 170 || i >= 180 ? "Old group " + std::to_string(i) : " ", 'A'});
    writeBytes(dir / "IOTA.DAT", IotaFile::encode(old));
    // A list of the wrong size does not stop this conversion. The old records are carried over
    // unchanged instead.
    writeBytes(dir / "IOTA.RAW", "not a reference list");
    ASSERT_TRUE(conversion.ConvertIota69600().ok) << onlyError();
    const auto recs = converted();
    EXPECT_EQ(trimRight(recs[0].Name), "Old group 0");
    EXPECT_EQ(recs[0].Region, 'A');
    // EU-181 did not exist in the old layout, so with no list it stays a blank record.
    EXPECT_EQ(IotaFile::encodeRecord(recs[180]), IotaFile::encodeRecord(blankIotaRec())); // EU-181
    EXPECT_EQ(trimRight(recs[220].Name), "Old group 180");                                // AF-001
    EXPECT_EQ(settings.IotaLast[0], 170); // EU-171 .. EU-180 have no name

    notifier.clear();
    // The run is repeated with IOTA.199 still present, so it must report the backup and keep
    // IOTA.DAT unchanged.
    writeBytes(dir / "IOTA.DAT", IotaFile::encode(old));
    EXPECT_EQ(conversion.ConvertIota69600().fatalText,
              "A backup file IOTA.199 already exists, remove it first !");
    EXPECT_EQ(readBytes(dir / "IOTA.DAT"), IotaFile::encode(old));
}
