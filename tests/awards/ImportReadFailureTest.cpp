#include "ImportTestSupport.h"

#include "AdifReader.h"
#include "ReadFailureTrap.h"

#include <functional>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELUNA_FIXTURES) / "awards";

// The text repeated until it is several reading chunks long, so that a read fails after records of the
// first chunk were imported.
std::string repeatedPastFirstChunk(const std::string& record) {
    std::string text;
    while (text.size() < 3 * AdifReader::kChunkSize)
        text += record;
    return text;
}

// A report: the fixture's header, then confirmed 20 m SSB QSOs of K.
std::string longLotwReport() {
    const std::string fixture = readBytes(kFixtures / "lotw-report.adi");
    const std::string header = fixture.substr(0, fixture.find("<eoh>") + 5);
    return header + "\n" +
           repeatedPastFirstChunk(adifRecord(
               {{"CALL", "W1AW"}, {"BAND", "20M"}, {"MODE", "SSB"}, {"QSL_RCVD", "Y"}, {"DXCC", "291"}}));
}

class ImportReadFailure : public ImportTest {
protected:
    void TearDown() override { disarmReadFailure(); }
};

// Each import is given a log whose first chunk reads and whose next read fails with an I/O error. The
// import says so with the file and the reason and keeps nothing of the records it had taken in: neither
// the files nor the databases in memory change. The same log read without failure is imported, so the
// records were ones that change the database.
TEST_F(ImportReadFailure, AReadErrorPartWayChangesNothingAndSaysWhy) {
    using Import = std::function<AwardImportResult(const std::filesystem::path&)>;
    struct Case {
        const char* what;
        std::string log;
        Import import;
        const char* changedFile;
    };
    const Case cases[] = {
        {"ADIF into DXCC",
         adifHeader() +
             repeatedPastFirstChunk(adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}, {"MODE", "CW"}})),
         [this](const std::filesystem::path& f) {
             return adifImport.ImportAdif(AwardDatabase::Dxcc, f, progress);
         },
         "DXCC.DAT"},
        {"ADIF into IOTA",
         adifHeader() + repeatedPastFirstChunk(adifRecord(
                            {{"CALL", "G3ABC"}, {"BAND", "20M"}, {"IOTA", "EU-005"}, {"QSL_RCVD", "Y"}})),
         [this](const std::filesystem::path& f) {
             return adifImport.ImportAdif(AwardDatabase::Iota, f, progress);
         },
         "IOTA.DAT"},
        {"LoTW report", longLotwReport(),
         [this](const std::filesystem::path& f) { return lotwImport.importReport(f, progress); }, "DXCC.DAT"},
    };
    for (const Case& c : cases) {
        SetUp();
        std::filesystem::remove(dir / "DXCC.BAK");
        progress = RecordingProgress();
        const std::string dxccBefore = readBytes(dir / "DXCC.DAT");
        const std::string iotaBefore = readBytes(dir / "IOTA.DAT");
        const std::filesystem::path log = write("LOG.ADI", c.log);

        failReadsFrom(log, static_cast<long>(AdifReader::kChunkSize));
        const AwardImportResult failed = c.import(log);
        disarmReadFailure();
        EXPECT_EQ(failed.status, ImportStatus::CannotOpen) << c.what;
        EXPECT_NE(failed.error.find(log.string()), std::string::npos) << c.what << ": " << failed.error;
        EXPECT_NE(failed.error.find("Input/output error"), std::string::npos)
            << c.what << ": " << failed.error;
        EXPECT_FALSE(progress.done) << c.what;
        EXPECT_EQ(readBytes(dir / "DXCC.DAT"), dxccBefore) << c.what;
        EXPECT_EQ(readBytes(dir / "IOTA.DAT"), iotaBefore) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.BAK")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "IOTA.BAK")) << c.what;
        EXPECT_EQ(DxccFile::encode(dxccDb.records()), dxccBefore) << c.what;
        EXPECT_EQ(IotaFile::encode(iotaDb.records()), iotaBefore) << c.what;

        const AwardImportResult read = c.import(log);
        EXPECT_EQ(read.status, ImportStatus::Done) << c.what;
        const bool dxccChanged = c.changedFile == std::string("DXCC.DAT");
        EXPECT_NE(readBytes(dir / c.changedFile), dxccChanged ? dxccBefore : iotaBefore) << c.what;
    }
}

} // namespace
