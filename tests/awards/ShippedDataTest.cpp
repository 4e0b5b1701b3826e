/*
 * Checks the data files shipped with the program. DXCC.RAW must load as a database with blank
 * letters, non-blank prefixes and one live record per prefix. It must save back unchanged after a
 * sort and match COUNTRY.DAT's main prefixes. IOTA.RAW must have the exact file size, hold known
 * references and have unissued marks that agree with blank DXCC fields and deletion. An IotaUpdate
 * run from it must set IotaLast so that each continent block's last issued reference is followed
 * by an unissued one.
 */
#include "AwardsTestSupport.h"
#include "DxccDatabase.h"
#include "IotaDatabase.h"
#include "IotaUpdate.h"
#include "TSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kData = VELUNA_DATA;

// The distinct main prefixes of a COUNTRY.DAT, as the start-up check reads them.
std::set<std::string> countryMainPrefixes(const std::string& content) {
    std::set<std::string> prefixes;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::string p = line.substr(0, std::min(line.find(' '), std::size_t{4}));
        p.resize(4, ' ');
        prefixes.insert(p);
    }
    return prefixes;
}

} // namespace

TEST(ShippedData, DxccRawIsASortedSeedOfTheCountryTablesEntities) {
    TempDir dir;
    const std::string raw = readBytes(kData / "DXCC.RAW");
    ASSERT_FALSE(raw.empty());
    // A length that is a whole multiple of the record size means no record is cut short.
    ASSERT_EQ(raw.size() % DxccFile::kRecordSize, 0u);
    writeBytes(dir / "DXCC.DAT", raw);
    DxccDatabase db;
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    std::set<std::string> current;
    for (int n = 1; n <= db.count(); ++n) {
        const TDxccRec& r = db.record(n);
        EXPECT_EQ(r.Paper, blankDxccLetters()) << r.Prefix;
        EXPECT_EQ(r.Lotw, blankDxccLetters()) << r.Prefix;
        EXPECT_FALSE(r.blankPrefix());
        if (!r.deleted()) {
            // Deleted records may repeat a prefix; only the live ones must be distinct, as the
            // country table's main prefixes are.
            EXPECT_TRUE(current.insert(r.Prefix).second) << "twice: " << r.Prefix;
        }
    }
    EXPECT_LE(db.count(), DxccDatabase::kMaxRecords);
    // Sorting changes nothing, and saving writes the same bytes back.
    db.setSortNeeded();
    ASSERT_TRUE(db.save(dir.path()));
    EXPECT_EQ(readBytes(dir / "DXCC.DAT"), raw);

    const std::string country = readBytes(kData / "COUNTRY.DAT");
    // An empty read means no country file, and only the last comparison is skipped.
    if (country.empty())
        GTEST_SKIP() << "no COUNTRY.DAT to compare with";
    EXPECT_EQ(current, countryMainPrefixes(country));
}

TEST(ShippedData, IotaRawHoldsTheReferenceList) {
    TempDir dir;
    const std::string raw = readBytes(kData / "IOTA.RAW");
    ASSERT_EQ(raw.size(), IotaFile::kFileSize);
    writeBytes(dir / "IOTA.DAT", raw);
    IotaDatabase db;
    ASSERT_TRUE(db.LoadIota(dir.path()));
    for (int index : IotaDatabase::kAlwaysDeleted)
        EXPECT_TRUE(db.record(index).deletedMark()) << IotaBlocks::referenceText(index);
    const TIotaRec& gb = db.record(IotaBlocks::indexOf("EU-005"));
    EXPECT_EQ(gb.Dxcc, "G   ");
    EXPECT_EQ(gb.Name.substr(0, 13), "Great Britain");
    EXPECT_EQ(gb.Region, 'B');
    EXPECT_EQ(db.record(IotaBlocks::indexOf("AF-001")).Dxcc, "3B6 ");
    EXPECT_TRUE(db.isUnissued(IotaBlocks::indexOf("EU-220")));
    for (int index = 1; index <= kIotaRecords; ++index) {
        EXPECT_EQ(db.record(index).Status, '-');
        // A record counts as unissued exactly when its DXCC field is blank after trimming and it
        // carries no deleted mark.
        EXPECT_EQ(db.record(index).unissued(),
                  trimRight(db.record(index).Dxcc).empty() && !db.record(index).deletedMark())
            << IotaBlocks::referenceText(index);
    }

    // Updating a database from it gives each continent's last number as IotaLast.
    writeBytes(dir / "IOTA.RAW", raw);
    RecordingNotifier notifier;
    const LanguageText texts = numberedTexts();
    TSettings settings;
    ASSERT_EQ(IotaUpdate(notifier, texts).run(dir.path(), settings, {}, db), IotaUpdateOutcome::Done);
    for (int k = 0; k < kIotaBlocks; ++k) {
        const int last = settings.IotaLast[static_cast<std::size_t>(k)];
        // With a block starting at index 100 and IotaLast 5, index 104 must be issued and 105
        // unissued. The second check applies only when the block has room after the last number.
        EXPECT_FALSE(db.isUnissued(kIotaBlockTable[k].first - 1 + last)) << kIotaBlockTable[k].code;
        if (last < kIotaBlockTable[k].capacity) {
            EXPECT_TRUE(db.isUnissued(kIotaBlockTable[k].first + last)) << kIotaBlockTable[k].code;
        }
    }
}
