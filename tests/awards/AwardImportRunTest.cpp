#include "ImportTestSupport.h"

#include "AdifReader.h"
#include "AwardImportRun.h"
#include "DxccFile.h"
#include "IotaFile.h"

#include <functional>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELUNA_FIXTURES) / "awards";
constexpr std::chrono::steady_clock::duration kOneRecord{0}; // advance() runs at least one record

// Twenty QSOs, each of which raises a letter the ones before it did not: bands and modes of K and DL, a
// deleted entity added by its DXCC number, IOTA references confirmed.
std::string twentyQsoLog() {
    const char* bands[] = {"160M", "80M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M"};
    const char* iota[] = {"EU-005", "EU-001", "OC-001", "AF-004", "NA-001",
                          "EU-010", "AS-007", "SA-001", "AN-001", "OC-003"};
    std::string log = adifHeader();
    for (int i = 0; i < 10; ++i) {
        log += adifRecord({{"CALL", "W1AW"},
                           {"BAND", bands[i]},
                           {"MODE", i % 2 ? "CW" : "SSB"},
                           {"QSO_DATE", "20200101"},
                           {"DXCC", i == 5 ? "2" : "291"},
                           {"QSL_RCVD", "Y"},
                           {"IOTA", iota[i]}});
        log += adifRecord({{"CALL", "DL1ABC"},
                           {"BAND", bands[i]},
                           {"MODE", "RTTY"},
                           {"QSO_DATE", "20200101"},
                           {"DXCC", "230"},
                           {"QSL_RCVD", "Y"},
                           {"IOTA", iota[9 - i]}});
    }
    return log;
}

// The same QSOs as a report of Logbook of The World: the fixture's header before them.
std::string twentyQsoReport() {
    const std::string fixture = readBytes(kFixtures / "lotw-report.adi");
    const std::string log = twentyQsoLog();
    return fixture.substr(0, fixture.find("<eoh>") + 5) + log.substr(log.find("<EOH>") + 5);
}

class AwardImportRunTest : public ImportTest {
protected:
    using Begin =
        std::function<std::optional<AwardImportResult>(AwardImportRun&, const std::filesystem::path&)>;

    struct Kind {
        const char* what;
        std::string log;
        Begin begin;
    };

    std::vector<Kind> kinds() {
        return {
            {"ADIF into DXCC", twentyQsoLog(),
             [this](AwardImportRun& run, const std::filesystem::path& f) {
                 return run.beginAdif(AwardDatabase::Dxcc, f, progress);
             }},
            {"ADIF into IOTA", twentyQsoLog(),
             [this](AwardImportRun& run, const std::filesystem::path& f) {
                 return run.beginAdif(AwardDatabase::Iota, f, progress);
             }},
            {"LoTW report", twentyQsoReport(),
             [this](AwardImportRun& run, const std::filesystem::path& f) {
                 return run.beginLotwReport(f, progress);
             }},
        };
    }

    void expectUnchanged(const std::string& dxccBefore, const std::string& iotaBefore, const char* what) {
        EXPECT_EQ(readBytes(dir / "DXCC.DAT"), dxccBefore) << what;
        EXPECT_EQ(readBytes(dir / "IOTA.DAT"), iotaBefore) << what;
        EXPECT_EQ(DxccFile::encode(dxccDb.records()), dxccBefore) << what;
        EXPECT_EQ(IotaFile::encode(iotaDb.records()), iotaBefore) << what;
        EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.BAK")) << what;
        EXPECT_FALSE(std::filesystem::exists(dir / "IOTA.BAK")) << what;
    }
};

// Half of the log is run one record at a time, then the import is cancelled: the databases in memory (which
// the window shows and grades spots from all along) and their files stay byte for byte as they were, and
// the last folder is not moved. The same log run to its end does change the database, so the half that was
// read held changes.
TEST_F(AwardImportRunTest, CancelledHalfWayChangesNothing) {
    for (const Kind& k : kinds()) {
        SetUp();
        std::filesystem::remove(dir / "DXCC.BAK"); // left by the whole run of the case before
        std::filesystem::remove(dir / "IOTA.BAK");
        progress = RecordingProgress();
        lastFolder.clear();
        const std::string dxccBefore = readBytes(dir / "DXCC.DAT");
        const std::string iotaBefore = readBytes(dir / "IOTA.DAT");
        const std::filesystem::path log = write("LOG.ADI", k.log);

        {
            AwardImportRun run(context, &qsoResolver);
            ASSERT_FALSE(k.begin(run, log)) << k.what;
            while (run.records() < 10)
                ASSERT_TRUE(run.advance(kOneRecord)) << k.what;
            EXPECT_EQ(run.records(), 10) << k.what;
            expectUnchanged(dxccBefore, iotaBefore, k.what);
            run.cancel();
            EXPECT_FALSE(run.advance(kOneRecord)) << k.what;
        }
        expectUnchanged(dxccBefore, iotaBefore, k.what);
        EXPECT_TRUE(lastFolder.empty()) << k.what;
        EXPECT_FALSE(progress.done) << k.what;
        EXPECT_TRUE(notifier.shown().empty()) << k.what;

        AwardImportRun whole(context, &qsoResolver);
        ASSERT_FALSE(k.begin(whole, log)) << k.what;
        const AwardImportResult r = whole.runToEnd();
        EXPECT_EQ(r.status, ImportStatus::Done) << k.what << ": " << r.error;
        EXPECT_EQ(r.records, 20) << k.what;
        EXPECT_GE(r.updates, 10) << k.what;
        EXPECT_NE(readBytes(dir / "DXCC.DAT") + readBytes(dir / "IOTA.DAT"), dxccBefore + iotaBefore)
            << k.what;
        EXPECT_EQ(lastFolder, dir.path()) << k.what;
    }
}

// A log read in slices shows the share of the file read, from below the whole while records remain to the
// whole at the end; the counters shown and the result are those of the run.
TEST_F(AwardImportRunTest, ReportsTheShareReadAndTheCounters) {
    std::string log = adifHeader();
    while (log.size() < 4 * AdifReader::kChunkSize)
        log += adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}, {"MODE", "CW"}, {"DXCC", "291"}});
    AwardImportRun run(context, &qsoResolver);
    ASSERT_FALSE(run.beginAdif(AwardDatabase::Dxcc, write("LOG.ADI", log), progress));
    EXPECT_LT(run.thousandthsRead(), 1000);
    int last = run.thousandthsRead();
    bool sawPart = false;
    while (run.advance(kOneRecord)) {
        EXPECT_GE(run.thousandthsRead(), last);
        last = run.thousandthsRead();
        sawPart = sawPart || (last > 0 && last < 1000);
    }
    EXPECT_TRUE(sawPart);
    EXPECT_EQ(run.thousandthsRead(), 1000);
    const AwardImportResult r = run.finish();
    EXPECT_EQ(r.status, ImportStatus::Done) << r.error;
    EXPECT_EQ(r.records, run.records());
    EXPECT_EQ(r.updates, 2); // 20 m and CW
    ASSERT_FALSE(progress.records.empty());
    EXPECT_EQ(progress.records.back(), r.records);
    EXPECT_EQ(progress.updates.back(), 2);
    EXPECT_TRUE(progress.done);
    EXPECT_EQ(paper("K")[dc20], 'W');
}

} // namespace
