#include "ImportTestSupport.h"

#include "DxccNumberTable.h"

#include <array>
#include <set>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The ADIF test file published with the ADIF standard: 6,191 QSOs with every field type (values on several
// lines, typed tags, application fields, a header with text before it, a footer after the last record).
const std::filesystem::path kTestFile = VELUNA_ADIF_TEST_FILE;

class AdifTestFile : public ImportTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTestFile))
            GTEST_SKIP() << "no " << kTestFile;
        // Every current entity of the DXCC number table, all letters '-'.
        std::vector<TDxccRec> recs;
        std::set<std::string> keys;
        for (long n = 1; n <= DxccNumberTable::kFirstPrivateNumber + 100; ++n) {
            const std::string key = DxccNumberTable::key(n);
            if (!key.empty() && key.front() != '*' && keys.insert(key).second)
                recs.push_back(dxcc(key, "Entity " + std::to_string(n)));
        }
        useDxcc(recs);
    }
};

// The expected counts come from tests/awards/count_adif_test_file.py, which reads the file and applies the
// rules of the import written again in Python, independently of this code, with the same database and
// country file: 6191 records, 640 letters raised on 189 entities, all to W (the file's two QSL_RCVD "Y"
// QSOs name no entity of the database), no satellite column; for IOTA one QSO naming EU-005 raises it to W
// (the other two EU-005 QSOs then change nothing).
TEST_F(AdifTestFile, ImportsEveryQsoIntoTheDxccDatabase) {
    const auto r = adifImport.ImportAdif(AwardDatabase::Dxcc, kTestFile, progress);
    EXPECT_EQ(r.status, ImportStatus::Done) << r.error;
    EXPECT_EQ(r.records, 6191);
    EXPECT_EQ(r.updates, 640);
    EXPECT_FALSE(r.added);
    EXPECT_TRUE(notifier.shown().empty());

    DxccDatabase again;
    ASSERT_TRUE(again.LoadDxcc(dir.path()));
    int touched = 0;
    std::array<int, kDxccColumns> worked{};
    std::array<int, kDxccColumns> confirmed{};
    for (int n = 1; n <= again.count(); ++n) {
        const TDxccRec& rec = again.record(n);
        bool any = false;
        for (int c = 0; c < kDxccColumns; ++c) {
            worked[c] += rec.Paper[c] == 'W' ? 1 : 0;
            confirmed[c] += rec.Paper[c] == 'C' ? 1 : 0;
            any = any || rec.Paper[c] != '-';
        }
        touched += any ? 1 : 0;
    }
    EXPECT_EQ(touched, 189);
    EXPECT_EQ(worked,
              (std::array<int, kDxccColumns>{34, 38, 45, 49, 55, 41, 41, 58, 46, 51, 51, 43, 47, 41, 0}));
    EXPECT_EQ(confirmed, (std::array<int, kDxccColumns>{}));
}

TEST_F(AdifTestFile, ImportsEveryQsoIntoTheIotaDatabase) {
    const auto r = adifImport.ImportAdif(AwardDatabase::Iota, kTestFile, progress);
    EXPECT_EQ(r.status, ImportStatus::Done) << r.error;
    EXPECT_EQ(r.records, 6191);
    EXPECT_EQ(r.updates, 1);
    IotaDatabase again;
    ASSERT_TRUE(again.LoadIota(dir.path()));
    EXPECT_EQ(again.record(5).Status, 'W');
}

} // namespace
