/*
 * Tests the ADIF import into the DXCC and IOTA award databases through the ImportTest fixture,
 * whose folder, databases, recorders and helpers such as importDxcc, paper and lotw are used
 * unqualified. Each QSO is first tied to an entity, by its DXCC number or else by callsign, date
 * and comment. It then raises that entity's band, mode and satellite columns from '-' to 'W'
 * (worked) or 'C' (confirmed by a paper QSL), and a column is never lowered. Deleted entities
 * missing from the database are added from their table, and the database is saved sorted with a
 * backup. A broken file leaves the saved data untouched.
 */
#include "ImportTestSupport.h"

#include "DeletedEntityTable.h"
#include "DxccNumberTable.h"
#include "DxccRecordImport.h"
#include "IotaBlocks.h"
#include "IotaRecordImport.h"

using namespace veluna;
using namespace veluna::testing;

namespace {

// Letters in the column order CW SSB DI 160 80 40 30 20 17 15 12 10 6 2 SAT.
constexpr const char* kNone = "---------------";

// Groups the DXCC cases under the shared ImportTest fixture.
class DxccImport : public ImportTest {};

// One QSO case: fields form a single ADIF record, letters is the paper row expected for K
// afterwards, and updates is the number of columns the import raised.
struct QsoCase {
    const char* what;
    std::initializer_list<std::pair<std::string, std::string>> fields;
    const char* letters; // of K afterwards
    long updates;
};

// Column indexes follow kNone's order: 20 m is index 7, so "14.074" marks the eighth letter. BAND
// wins over FREQ, and 60 m and 70 cm have no column. FT8 and PSK31 raise no mode column while RTTY
// raises DI, and CW only counts from 1975 on unless the date is missing or not a real one. A paper
// QSL gives 'C' in both the band and the mode column (2 updates), and a DXCC field of 291 puts
// DL1ABC under K.
TEST_F(DxccImport, EachQsoRaisesItsModeBandAndSatelliteColumns) {
    const QsoCase cases[] = {
        {"band from FREQ",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"FREQ", "14.074"}, {"MODE", "FT8"}},
         "-------W-------",
         1},
        {"60 m has no column",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"FREQ", "5.357"}, {"MODE", "FT8"}},
         kNone,
         0},
        {"BAND before FREQ",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"BAND", "40M"}, {"FREQ", "14.074"}},
         "-----W---------",
         1},
        {"PSK31 has no mode column",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"BAND", "2M"}, {"MODE", "PSK31"}},
         "-------------W-",
         1},
        {"RTTY is digital",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"BAND", "2MM"}, {"MODE", "RTTY"}},
         "--W------------",
         1},
        {"CW before 1975",
         {{"CALL", "W1AW"}, {"QSO_DATE", "19741231"}, {"BAND", "160M"}, {"MODE", "CW"}},
         "---W-----------",
         1},
        {"CW from 1975",
         {{"CALL", "W1AW"}, {"QSO_DATE", "19750101"}, {"BAND", "160M"}, {"MODE", "CW"}},
         "W--W-----------",
         2},
        {"CW without a date", {{"CALL", "W1AW"}, {"BAND", "160M"}, {"MODE", "CW"}}, "W--W-----------", 2},
        {"CW with no real date",
         {{"CALL", "W1AW"}, {"QSO_DATE", "19741341"}, {"BAND", "160M"}, {"MODE", "CW"}},
         "W--W-----------",
         2},
        {"a paper QSL",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"BAND", "6M"}, {"MODE", "SSB"}, {"QSL_RCVD", "Y"}},
         "-C----------C--",
         2},
        {"a satellite",
         {{"CALL", "W1AW"}, {"QSO_DATE", "20200101"}, {"BAND", "70CM"}, {"SAT_NAME", "AO-7"}},
         "--------------W",
         1},
        {"the DXCC field wins", {{"CALL", "DL1ABC"}, {"DXCC", "291"}, {"BAND", "10M"}}, "-----------W---", 1},
    };
    for (const auto& c : cases) {
        // SetUp runs again before each case, as the kNone expected after the 20 m case shows, so
        // the letters of K reflect this case's QSO only.
        SetUp();
        const AwardImportResult r = importDxcc(adifHeader() + adifRecord(c.fields));
        EXPECT_EQ(r.status, ImportStatus::Done) << c.what;
        EXPECT_EQ(r.records, 1) << c.what;
        EXPECT_EQ(r.updates, c.updates) << c.what;
        EXPECT_EQ(paper("K"), c.letters) << c.what;
    }
}

// K starts with W in 20 m, A in SSB and C in 40 m. The QSL'd 20 m SSB QSO turns 20 m into C but
// leaves the A in SSB. The 40 m CW QSO adds W for CW and leaves the C in 40 m, and the third QSO,
// with QSL_RCVD N, raises nothing. Only the paper row changes, never the LoTW row.
TEST_F(DxccImport, AConfirmationTurnsWorkedIntoConfirmedAndTheRestNeverGoesDown) {
    TDxccRec k = dxcc("K", "USA");
    k.Paper[dc20] = 'W';
    k.Paper[dcSSB] = 'A';
    k.Paper[dc40] = 'C';
    useDxcc({k});
    const auto r = importDxcc(
        adifHeader() + adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}, {"MODE", "SSB"}, {"QSL_RCVD", "Y"}}) +
        adifRecord({{"CALL", "W1AW"}, {"BAND", "40M"}, {"MODE", "CW"}}) +
        adifRecord({{"CALL", "W1AW"}, {"BAND", "40M"}, {"MODE", "CW"}, {"QSL_RCVD", "N"}}));
    EXPECT_EQ(paper("K"), "WA---C-C-------");
    EXPECT_EQ(r.updates, 2); // 20 m W to C, CW - to W
    EXPECT_EQ(lotw("K"), kNone);
}

// A second identical worked QSO counts no update, since its column is already W.
TEST_F(DxccImport, AWorkedQsoLeavesWorkedAsItIs) {
    importDxcc(adifHeader() + adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}}));
    const auto r = importDxcc(adifHeader() + adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}}));
    EXPECT_EQ(r.updates, 0);
    EXPECT_EQ(paper("K"), "-------W-------");
}

// DXCC 2 is a deleted entity missing from the fixture's four-entity file, so it is added. The file
// then holds five records ordered by key, read here as the first 24 bytes of each, with J2/A named
// "*Abu Ail". progress.grids shows the DXCC grid reported once.
TEST_F(DxccImport, ADeletedEntityIsAddedFromItsTableAndTheDatabaseIsSavedSorted) {
    const auto r = importDxcc(adifHeader() + adifRecord({{"CALL", "J20/A"}, {"DXCC", "2"}, {"BAND", "20M"}}));
    EXPECT_TRUE(r.added);
    const std::string bytes = readBytes(dir / "DXCC.DAT");
    ASSERT_EQ(bytes.size(), 5 * DxccFile::kRecordSize);
    std::vector<std::string> order;
    for (std::size_t at = 0; at < bytes.size(); at += DxccFile::kRecordSize)
        order.push_back(bytes.substr(at, 24));
    EXPECT_EQ(order, (std::vector<std::string>{"3D2 Fiji                ", "DL  Germany             ",
                                               "J2/A*Abu Ail            ", "K   USA                 ",
                                               "ZL  New Zealand         "}));
    EXPECT_EQ(paper("J2/A"), "-------W-------");
    EXPECT_EQ(progress.grids, std::vector<AwardDatabase>{AwardDatabase::Dxcc});
}

// DM2ABC in 1980 resolves to the entity stored under key DDR, whose name starts with "*". That
// entity is updated in its 80 m column rather than added again, and DL stays untouched.
TEST_F(DxccImport, ADeletedEntityHeldUnderItsNameIsUpdatedNotAddedAgain) {
    useDxcc({dxcc("K", "USA"), dxcc("DL", "Germany"), dxcc("DDR", "*German Dem. Rep.")});
    const auto r = importDxcc(adifHeader() +
                              adifRecord({{"CALL", "DM2ABC"}, {"QSO_DATE", "19800601"}, {"BAND", "80M"}}));
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(paper("DDR"), "----W----------");
    EXPECT_EQ(paper("DL"), kNone);
}

// Without a DXCC field the callsign and date decide: DL1ABC on 19730916 goes to the added deleted
// entity DLEX, and one day later to DL. A lower-case 3d2ab with comment "Fiji" lands in 3D2, while
// "Conway Reef" names an entity not in the database, so four records give three updates.
TEST_F(DxccImport, TheCallsignDateAndCommentResolveAQsoWithoutDxccField) {
    const auto r = importDxcc(
        adifHeader() + adifRecord({{"CALL", "DL1ABC"}, {"QSO_DATE", "19730916"}, {"BAND", "20M"}}) +
        adifRecord({{"CALL", "DL1ABC"}, {"QSO_DATE", "19730917"}, {"BAND", "40M"}}) +
        adifRecord({{"CALL", "3d2ab"}, {"QSO_DATE", "20200101"}, {"BAND", "15M"}, {"COMMENT", "Fiji"}}) +
        adifRecord(
            {{"CALL", "3D2AB"}, {"QSO_DATE", "20200101"}, {"BAND", "15M"}, {"COMMENT", "Conway Reef"}}));
    EXPECT_TRUE(r.added);
    EXPECT_EQ(r.records, 4);
    EXPECT_EQ(paper("DLEX"), "-------W-------");
    EXPECT_EQ(saved("DLEX").Name, "*Old Germany        ");
    EXPECT_EQ(paper("DL"), "-----W---------");
    EXPECT_EQ(paper("3D2"), "---------W-----");
    EXPECT_EQ(r.updates, 3); // Conway Reef is not in the database
}

// DXCC 0, an unknown number, a non-number, a /MM call and VK0ABC resolve to no entity. Each is
// counted as read but changes nothing and shows no message.
TEST_F(DxccImport, QsosOfNoEntitySkipQuietly) {
    const auto r = importDxcc(adifHeader() + adifRecord({{"CALL", "W1AW"}, {"DXCC", "0"}, {"BAND", "20M"}}) +
                              adifRecord({{"CALL", "W1AW"}, {"DXCC", "999"}, {"BAND", "20M"}}) +
                              adifRecord({{"CALL", "W1AW"}, {"DXCC", "X1"}, {"BAND", "20M"}}) +
                              adifRecord({{"CALL", "DL1ABC/MM"}, {"BAND", "20M"}}) +
                              adifRecord({{"CALL", "VK0ABC"}, {"BAND", "20M"}}));
    EXPECT_EQ(r.records, 5);
    EXPECT_EQ(r.updates, 0);
    EXPECT_FALSE(r.added);
    EXPECT_TRUE(notifier.shown().empty());
}

// AddCountry(1) adds an entity that the test expects to have no prefix key. VK0ABC resolves to an
// empty key, which must not select that entity, so the import returns 0 and its 20 m column stays
// '-'.
TEST_F(DxccImport, AnEmptyKeyDoesNotPickAnEntityAddedWithoutPrefix) {
    useDxcc({dxcc("K", "USA")});
    ASSERT_EQ(dxccDb.AddCountry(1), DxccAddResult::Added);
    DxccRecordImport records(dxccDb, qsoResolver);
    EXPECT_EQ(records.ImportDxccRecord("<CALL:6>VK0ABC<BAND:3>20M"), 0);
    EXPECT_EQ(dxccDb.record(1).Paper[dc20], '-');
}

// ZL sorts last in the file, and its 12 m column (index 10) is raised like any other.
TEST_F(DxccImport, TheLastEntityIsUpdatedLikeAnyOther) {
    importDxcc(adifHeader() + adifRecord({{"CALL", "ZL1ABC"}, {"QSO_DATE", "20200101"}, {"BAND", "12M"}}));
    EXPECT_EQ(paper("ZL"), "----------W----");
}

// With kMaxRecords entities already loaded, the deleted J2/A cannot be added. The import still
// ends Done, counts it in skippedFull and saves the same number of records.
TEST_F(DxccImport, AFullDatabaseTakesNoNewDeletedEntity) {
    std::vector<TDxccRec> recs;
    for (int n = 0; n < DxccDatabase::kMaxRecords; ++n)
        recs.push_back(dxcc("P" + std::to_string(n), "Entity"));
    useDxcc(recs);
    const auto r = importDxcc(adifHeader() + adifRecord({{"CALL", "J20/A"}, {"DXCC", "2"}, {"BAND", "20M"}}));
    EXPECT_EQ(r.status, ImportStatus::Done);
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.skippedFull, 1);
    EXPECT_EQ(readBytes(dir / "DXCC.DAT").size(), DxccDatabase::kMaxRecords * DxccFile::kRecordSize);
}

// The bytes of DXCC.DAT from before the import become DXCC.BAK, and the folder is remembered as an
// absolute path.
TEST_F(DxccImport, SavesWithABackupAndRemembersTheFolder) {
    const std::string before = readBytes(dir / "DXCC.DAT");
    const auto r = importDxcc(adifHeader() + adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}}));
    EXPECT_EQ(r.status, ImportStatus::Done);
    EXPECT_EQ(readBytes(dir / "DXCC.BAK"), before);
    EXPECT_EQ(lastFolder, std::filesystem::absolute(dir.path()));
    EXPECT_TRUE(progress.done);
    EXPECT_EQ(progress.texts,
              (std::vector<std::string>{"Text 165: DXCC", "Text 104: Text 70", "Text 104: Text 68"}));
}

// Three inputs are refused as NotAdif, and one whose leading text has no end of header as
// NoHeaderEnd. Each shows exactly one error box, leaves DXCC.DAT as it was and writes no DXCC.BAK.
// A missing file returns CannotOpen.
TEST_F(DxccImport, ABrokenFileChangesNothing) {
    const std::string before = readBytes(dir / "DXCC.DAT");
    struct Case {
        std::string text;
        ImportStatus status;
        const char* message;
    } cases[] = {
        {"Just some text without any record", ImportStatus::NotAdif, "Text 168"},
        {adifHeader() + "<CALL:4>W1AW<BAND:3>20M<FREQ:2>14<EOR>", ImportStatus::NotAdif, "Text 168"},
        {"<CALL:4>W1AW<BAND:3>20M<MODE:2>CW", ImportStatus::NotAdif, "Text 168"},
        {"Log without end of header " + adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}, {"MODE", "CW"}}),
         ImportStatus::NoHeaderEnd, "Text 169"},
    };
    for (const auto& c : cases) {
        // The notifier is cleared for each case, so each case's single box is counted alone.
        notifier.clear();
        const auto r = importDxcc(c.text);
        EXPECT_EQ(r.status, c.status) << c.text;
        ASSERT_EQ(notifier.shown().size(), 1u) << c.text;
        EXPECT_EQ(notifier.shown()[0], (Box{BoxKind::Error, c.message}));
        EXPECT_EQ(readBytes(dir / "DXCC.DAT"), before);
        EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.BAK"));
    }
    EXPECT_EQ(adifImport.ImportAdif(AwardDatabase::Dxcc, dir / "missing.adi", progress).status,
              ImportStatus::CannotOpen);
}

// A log that starts with a tag needs no header, and without a date the CW QSO raises CW as well as
// 20 m.
TEST_F(DxccImport, ALogWithoutHeaderIsReadFromItsFirstTag) {
    const auto r = importDxcc(adifRecord({{"CALL", "W1AW"}, {"BAND", "20M"}, {"MODE", "CW"}}));
    EXPECT_EQ(r.status, ImportStatus::Done);
    EXPECT_EQ(paper("K"), "W------W-------");
}

// The counters are shown before the first record, after every tenth and at the end: 0, 10, 20, 25.
// Only the first 20 m and the first 40 m QSO raise a column, so 25 records give 2 updates.
TEST_F(DxccImport, ShowsTheCountersAtEveryTenthRecordAndAtTheEnd) {
    std::string log = adifHeader();
    for (int i = 0; i < 25; ++i)
        log += adifRecord({{"CALL", "W1AW"}, {"BAND", i < 12 ? "20M" : "40M"}, {"DXCC", "291"}});
    const auto r = importDxcc(log);
    EXPECT_EQ(r.records, 25);
    EXPECT_EQ(progress.records, (std::vector<long>{0, 10, 20, 25}));
    EXPECT_EQ(r.updates, 2);
}

// A key starting with "*" marks a deleted entity, an unknown number gives an empty key, and 10001
// also has a key. The loop checks that each deleted key, without its "*", is found in
// DeletedEntityTable, whose 58 rows are counted below.
TEST_F(DxccImport, TheNumberTableHoldsTheDeletedAndThePrivateNumbers) {
    EXPECT_EQ(DxccNumberTable::key(2), "*J2/A");
    EXPECT_EQ(DxccNumberTable::key(291), "K");
    EXPECT_EQ(DxccNumberTable::key(522), "Z6");
    EXPECT_EQ(DxccNumberTable::key(10001), "4W");
    EXPECT_EQ(DxccNumberTable::key(0), "");
    EXPECT_EQ(DxccNumberTable::key(73), "");
    // Every deleted entity of the number table can be added from the deleted-entity table.
    for (long n = 1; n < DxccNumberTable::kFirstPrivateNumber; ++n) {
        const std::string key = DxccNumberTable::key(n);
        if (!key.empty() && key.front() == '*') {
            EXPECT_TRUE(DeletedEntityTable::find(key.substr(1))) << n << " " << key;
        }
    }
    EXPECT_EQ(DeletedEntityTable::rows().size(), 58u);
}

class IotaImport : public ImportTest {};

// A QSL'd QSO turns EU-005 (record 5) from '-' straight to 'C' as one update. Reloading from disk
// shows it was saved, with IOTA.BAK as the backup and the IOTA grid reported.
TEST_F(IotaImport, AConfirmedQsoTurnsNotWorkedIntoConfirmedInOneStep) {
    const auto r =
        importIota(adifHeader() +
                   adifRecord({{"CALL", "G3ABC"}, {"BAND", "20M"}, {"IOTA", "EU-005"}, {"QSL_RCVD", "Y"}}));
    EXPECT_EQ(r.updates, 1);
    IotaDatabase again;
    ASSERT_TRUE(again.LoadIota(dir.path()));
    EXPECT_EQ(again.record(5).Status, 'C');
    EXPECT_EQ(progress.grids, std::vector<AwardDatabase>{AwardDatabase::Iota});
    EXPECT_TRUE(std::filesystem::exists(dir / "IOTA.BAK"));
}

// The test passes the IOTA field when it is not empty and the comment otherwise, and 0 means no
// reference was found. The callsign limits which continents count: IT9 and EA8 may be in Africa
// but not in Oceania or Antarctica, and UA1 in Asia but not in South America.
TEST_F(IotaImport, FindsTheReferenceInTheIotaFieldOrTheComment) {
    struct Case {
        const char* call;
        const char* iota;
        const char* comment;
        int index;
    } cases[] = {
        {"G3ABC", "EU-005", "OC-001", 5},
        {"G3ABC", "", "IOTA EU-005 QSL VIA BURO", 5},
        {"G3ABC", "", "AF-001 EU-005", 5},         // continents in block order
        {"G3ABC", "", "NOT EU-005, OC-112", 1062}, // NOT and the three bytes after it
        {"G3ABC", "", "SSA-01 NAC 05", 0},
        {"G3ABC", "", "EASY", 0},
        {"IT9ABC", "", "OC-112", 0},   // an Italian callsign is not in Oceania
        {"IT9ABC", "", "AF-019", 239}, // but can be in Africa
        {"EA8ABC", "", "AF-004", 224},
        {"EA8ABC", "", "AN-001", 0},
        {"UA1ABC", "", "SA-001", 0},
        {"UA1ABC", "", "AS-001", 441},
        {"G3ABC", "", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IotaRecordImport::findReference(std::string(*c.iota ? c.iota : c.comment), c.call), c.index)
            << c.call << " " << c.iota << " " << c.comment;
}

// Record 1 starts at 'A'. The comment "EU-001 EU-002" counts only EU-001, whose 'A' is kept, so it
// makes no update. The IOTA field EU-002, and then EU-003 (taken over the comment's EU-004), each
// go to 'W'. A QSO with no reference changes nothing, giving "AWW-" and two updates.
TEST_F(IotaImport, CountsOnlyTheFirstReferenceAndLeavesTheHighestLevelAlone) {
    iotaDb.setStatus(1, 'A');
    const auto r = importIota(
        adifHeader() + adifRecord({{"CALL", "G3ABC"}, {"BAND", "20M"}, {"COMMENT", "EU-001 EU-002"}}) +
        adifRecord({{"CALL", "G3ABC"}, {"BAND", "20M"}, {"IOTA", "EU-002"}}) +
        adifRecord({{"CALL", "G3ABC"}, {"BAND", "20M"}, {"IOTA", "EU-003"}, {"COMMENT", "EU-004"}}) +
        adifRecord({{"CALL", "G3ABC"}, {"BAND", "20M"}}));
    EXPECT_EQ(r.records, 4);
    EXPECT_EQ(r.updates, 2);
    IotaDatabase again;
    ASSERT_TRUE(again.LoadIota(dir.path()));
    EXPECT_EQ(std::string({again.record(1).Status, again.record(2).Status, again.record(3).Status,
                           again.record(4).Status}),
              "AWW-");
}

} // namespace
