/*
 * Tests the mapping between IOTA references and record numbers, and the file handling of
 * IotaDatabase. IotaBlocks::referenceText and indexOf turn a 1-based record number into a
 * reference like "OC-112" and back. The database loads a whole file or keeps what it had. It
 * tracks marked edits, normalises records on save and keeps the previous file as IOTA.BAK.
 */
#include "IotaDatabase.h"
#include "AwardsTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(IotaBlocks, ReferencesAndRecords) {
    struct Case {
        int index;
        std::string reference;
    };
    // Each continent starts right after the previous one ends, for example EU-220 at 220 and
    // AF-001 at 221, up to SA-120 at 1400.
    const Case cases[] = {{1, "EU-001"},    {220, "EU-220"},  {221, "AF-001"}, {381, "AN-001"},
                          {441, "AS-001"},  {671, "NA-001"},  {951, "OC-001"}, {1062, "OC-112"},
                          {1280, "OC-330"}, {1281, "SA-001"}, {1400, "SA-120"}};
    for (const auto& c : cases) {
        EXPECT_EQ(IotaBlocks::referenceText(c.index), c.reference);
        EXPECT_EQ(IotaBlocks::indexOf(c.reference), c.index);
    }
    // Numbers outside 1 to 1400 have no reference text. indexOf returns 0 for an unknown code, for
    // a number beyond the block and for 000.
    EXPECT_EQ(IotaBlocks::referenceText(0), "");
    EXPECT_EQ(IotaBlocks::referenceText(1401), "");
    EXPECT_EQ(IotaBlocks::indexOf("EU-221"), 0);
    EXPECT_EQ(IotaBlocks::indexOf("EU-000"), 0);
    EXPECT_EQ(IotaBlocks::indexOf("XX-001"), 0);
    EXPECT_EQ(IotaBlocks::indexOf("oc-112"), 1062);
}

TEST(IotaDatabase, NineReferencesAreAlwaysDeleted) {
    IotaDatabase db;
    db.assign(rawRecords());
    std::vector<std::string> deleted;
    for (int i = 1; i <= kIotaRecords; ++i)
        if (db.isDeleted(i))
            deleted.push_back(IotaBlocks::referenceText(i));
    EXPECT_EQ(deleted, (std::vector<std::string>{"EU-098", "EU-154", "AF-034", "AF-055", "AF-071", "AS-034",
                                                 "AS-035", "AS-052", "OC-061"}));
    // A name starting with '*' is enough to mark a reference as deleted.
    db.setName(6, "*Gone");
    EXPECT_TRUE(db.isDeleted(6));
    EXPECT_FALSE(db.isUnissued(180));
    // A blank slot in the list counts as unissued.
    EXPECT_TRUE(db.isUnissued(181)); // first new slot of EU, blank in this list
}

TEST(IotaDatabase, SaveNormalisesTheRecordsAndKeepsTheBackup) {
    TempDir dir;
    // An older writer's record: short length bytes, lower-case letters.
    std::string odd = std::string("w") + char(2) + "GM  " + char(5) + "Skye" + std::string(46, ' ') + "b";
    odd.resize(58, ' ');
    odd[57] = 'b';
    std::string file = IotaFile::encode(rawRecords());
    // Records are 58 bytes each, so offset 4 * 58 is record 5.
    file.replace(4 * 58, 58, odd);
    writeBytes(dir / "IOTA.DAT", file);

    IotaDatabase db;
    ASSERT_TRUE(db.LoadIota(dir.path()));
    EXPECT_EQ(db.record(5).Dxcc, "GM");
    // The length byte decides what is read, so the name takes "Skye" plus one space.
    EXPECT_EQ(db.record(5).Name, "Skye ");
    db.setStatus(6, 'C');
    EXPECT_TRUE(db.marked(6, icStatus));
    ASSERT_TRUE(db.SaveIota(dir.path()));
    EXPECT_FALSE(db.hasChanges());
    EXPECT_EQ(readBytes(dir / "IOTA.BAK"), file);
    const std::string saved = readBytes(dir / "IOTA.DAT");
    ASSERT_EQ(saved.size(), IotaFile::kFileSize);
    const std::string rec5 = saved.substr(4 * 58, 58);
    // Saving writes upper-case status and region, a prefix length of 4 and a name length of 50,
    // whatever the record held before.
    EXPECT_EQ(rec5[0], 'W');
    EXPECT_EQ(rec5.substr(1, 5), std::string(1, char(4)) + "GM  ");
    EXPECT_EQ(rec5[6], char(50));
    EXPECT_EQ(rec5.substr(7, 50), "Skye" + std::string(46, ' '));
    EXPECT_EQ(rec5[57], 'B');
    EXPECT_EQ(saved[5 * 58], 'C');
}

// A file one byte short is refused with an error text. The records already in memory stay as they
// were.
TEST(IotaDatabase, AShortFileIsNotLoaded) {
    TempDir dir;
    IotaDatabase db;
    db.assign(rawRecords());
    writeBytes(dir / "IOTA.DAT", std::string(IotaFile::kFileSize - 1, '-'));
    std::string error;
    EXPECT_FALSE(db.LoadIota(dir.path(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(db.record(1).Name, "Raw EU-001");
}
