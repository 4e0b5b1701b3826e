/*
 * Tests the import of a LoTW report into the DXCC award data through the ImportTest fixture, which
 * supplies lotwImport, adifImport, the DXCC database, a notifier and the lotw() and paper()
 * helpers that give an entity's fifteen letters as a string. A successful import marks band and
 * mode columns 'C' in the LoTW letters only. It counts records read and letters changed, leaves
 * DXCC.BAK and remembers the folder. A refused input shows exactly one error box and leaves
 * DXCC.DAT byte for byte as it was, with no backup.
 */
#include "ImportTestSupport.h"

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELUNA_FIXTURES) / "awards";

class LotwImport : public ImportTest {};

// The report: a confirmed 20 m SSB QSO of K, the same columns confirmed again, an unconfirmed DL QSO, a DL
// PSK31 QSO on 15 m, a ZL QSO (the last entity), a 3D2 RTTY QSO on 2 m, a QSO of JA (not in the database)
// and one without DXCC field after them.
TEST_F(LotwImport, ConfirmsTheLotwLettersOfTheModeAndBandColumns) {
    const auto r = lotwImport.importReport(kFixtures / "lotw-report.adi", progress);
    EXPECT_EQ(r.status, ImportStatus::Done);
    EXPECT_EQ(r.records, 8);
    // Seven letters change: two for K (its repeat changes nothing), one for the DL PSK31 QSO, and
    // two each for ZL and 3D2. The unconfirmed, JA and field-less records count only as records.
    EXPECT_EQ(r.updates, 7);
    EXPECT_EQ(lotw("K"), "-C-----C-------");
    EXPECT_EQ(lotw("DL"), "---------C-----");
    EXPECT_EQ(lotw("ZL"), "-C---------C---");
    EXPECT_EQ(lotw("3D2"), "--C----------C-");
    for (const char* p : {"K", "DL", "ZL", "3D2"})
        EXPECT_EQ(paper(p), "---------------") << p;
    EXPECT_TRUE(std::filesystem::exists(dir / "DXCC.BAK"));
    EXPECT_EQ(lastFolder, kFixtures);
    EXPECT_TRUE(notifier.shown().empty());
}

TEST_F(LotwImport, ASecondImportOfTheSameReportCountsNothing) {
    lotwImport.importReport(kFixtures / "lotw-report.adi", progress);
    const auto r = lotwImport.importReport(kFixtures / "lotw-report.adi", progress);
    EXPECT_EQ(r.records, 8);
    // Every letter the report touches is already 'C' after the first run, so all eight records are
    // read again but none changes a letter.
    EXPECT_EQ(r.updates, 0);
}

TEST_F(LotwImport, TheHighestLevelStaysAndWorkedBecomesConfirmed) {
    TDxccRec k = dxcc("K", "USA");
    // Preset K's 20 m column to 'A' and its SSB column to 'W'. The import then turns only the 'W'
    // into 'C' (one update), keeps the 'A' as the higher level, and leaves the paper letters
    // untouched.
    k.Lotw[dc20] = 'A';
    k.Lotw[dcSSB] = 'W';
    k.Paper[dcSSB] = 'W';
    useDxcc({k});
    const auto r = lotwImport.importReport(kFixtures / "lotw-report.adi", progress);
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(lotw("K"), "-C-----A-------");
    EXPECT_EQ(paper("K"), "-W-------------");
}

TEST_F(LotwImport, RefusesWhatIsNotAReport) {
    const std::string before = readBytes(dir / "DXCC.DAT");
    std::string noDxcc = readBytes(kFixtures / "lotw-report.adi");
    // Each pass searches from the start again, which ends because the replaced tag no longer
    // matches, so no record keeps a DXCC field.
    for (std::size_t at; (at = noDxcc.find("<DXCC:")) != std::string::npos;)
        noDxcc.replace(at, 6, "<XDCC:");
    std::string noHeaderEnd = readBytes(kFixtures / "lotw-report.adi");
    noHeaderEnd.replace(noHeaderEnd.find("<eoh>"), 5, "<eoX>");
    struct Case {
        std::string text;
        ImportStatus status;
        const char* message;
    } cases[] = {
        {readBytes(kFixtures / "plain-log.adi"), ImportStatus::NotLotwReport, "Text 172"},
        {noDxcc, ImportStatus::NoDxccFields, "Text 173\nText 174"},
        {noHeaderEnd, ImportStatus::NoHeaderEnd, "Text 169"},
    };
    for (const auto& c : cases) {
        notifier.clear();
        const auto r = importLotw(c.text);
        EXPECT_EQ(r.status, c.status) << c.message;
        ASSERT_EQ(notifier.shown().size(), 1u);
        // The notifier's texts are numbered, so each refusal is identified by its "Text N" message
        // in an error box.
        EXPECT_EQ(notifier.shown()[0], (Box{BoxKind::Error, c.message}));
        EXPECT_EQ(readBytes(dir / "DXCC.DAT"), before);
        EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.BAK"));
    }
}

TEST_F(LotwImport, ARecordChangesOnlyWhatItsOwnFieldsSay) {
    // Each pair is one record and the updates it should make. Number 291 is K's, as the final
    // check reads K's record. The records without a QSL_RCVD of Y, without a usable DXCC number,
    // or with only a band, mode or satellite that gives no letter, change nothing. The 17 m CW
    // record changes two letters.
    const std::pair<const char*, int> cases[] = {
        {"<DXCC:3>291<BAND:3>20M<MODE:3>SSB<QSL_RCVD:1>N", 0},
        {"<DXCC:3>291<BAND:3>20M<MODE:3>SSB", 0},
        {"<BAND:3>20M<MODE:3>SSB<QSL_RCVD:1>Y", 0},
        {"<DXCC:1>0<BAND:3>20M<MODE:3>SSB<QSL_RCVD:1>Y", 0},
        {"<DXCC:5>10001<BAND:3>20M<MODE:3>SSB<QSL_RCVD:1>Y", 0}, // a private number is no report's
        {"<DXCC:3>291<BAND:3>60M<MODE:3>FT8<QSL_RCVD:1>Y<SAT_NAME:4>AO-7", 0},
        {"<DXCC:3>291<BAND:3>17M<MODE:2>CW<QSL_RCVD:1>Y", 2},
    };
    for (const auto& [record, updates] : cases)
        EXPECT_EQ(lotwImport.importRecord(record), updates) << record;
    EXPECT_EQ(std::string(dxccDb.record(dxccDb.findExact("K")).Lotw.data(), kDxccColumns), "C-------C------");
}

TEST_F(LotwImport, ThePlainLogStillImportsAsALog) {
    // The same file read as an ordinary ADIF log fills the paper letters and leaves the LoTW
    // letters blank.
    const auto r = adifImport.ImportAdif(AwardDatabase::Dxcc, kFixtures / "plain-log.adi", progress);
    EXPECT_EQ(r.records, 7);
    EXPECT_EQ(paper("K"), "-C-----C-------");
    EXPECT_EQ(lotw("K"), "---------------");
}

} // namespace
