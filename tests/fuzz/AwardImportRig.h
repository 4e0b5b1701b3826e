#pragma once

// A data folder for the log imports of the fuzz targets: a small DXCC database with every kind of letter,
// the IOTA reference list, the country file of the import fixtures, numbered texts, and the imports wired to
// them. Made afresh for every input.

#include "AdifImport.h"
#include "CountryTable.h"
#include "DxccDatabase.h"
#include "FuzzSupport.h"
#include "IotaDatabase.h"
#include "LotwReportImport.h"
#include "PrefixResolver.h"
#include "QsoEntityResolver.h"
#include "TSettings.h"
#include "awards/AwardsTestSupport.h"

namespace veluna::fuzz {

struct AwardImportRig {
    AwardImportRig() {
        TDxccRec k = testing::dxcc("K", "USA");
        k.Lotw[dc20] = kHighest;
        k.Lotw[dcSSB] = kWorked;
        k.Paper[dcCW] = kConfirmed;
        TDxccRec dl = testing::dxcc("DL", "Germany");
        dl.Lotw[dcCW] = kConfirmed;
        dl.Paper[dc40] = kWorked;
        writeFile(folder / DxccDatabase::kFileName, DxccFile::encode({testing::dxcc("3D2", "Fiji"), dl, k,
                                                                      testing::dxcc("ZL", "New Zealand")}));
        std::string error;
        require(dxccDb.LoadDxcc(folder, &error), "rig DXCC.DAT");
        iotaDb.assign(testing::rawRecords());
        require(iotaDb.SaveIota(folder, &error), "rig IOTA.DAT");
        std::filesystem::remove(folder / IotaDatabase::kBackupName);
    }

    std::filesystem::path folder = freshScratchFolder("data");
    DxccDatabase dxccDb;
    IotaDatabase iotaDb;
    testing::RecordingNotifier notifier;
    LanguageText texts = testing::numberedTexts();
    std::filesystem::path lastFolder;
    AwardImportContext context{folder, dxccDb, iotaDb, notifier, texts, lastFolder};
    CountryTable table{std::filesystem::path(VELUNA_FIXTURES) / "awards" / "COUNTRY-qso.DAT"};
    TSettings settings;
    PrefixResolver resolver{table, settings};
    QsoEntityResolver qsoResolver{resolver};
    AdifImport adifImport{context, qsoResolver};
    LotwReportImport lotwImport{context};
    AdifImportProgress progress;
};

} // namespace veluna::fuzz
