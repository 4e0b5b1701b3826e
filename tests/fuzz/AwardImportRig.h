#pragma once

// A data folder for the log imports of the fuzz targets: a small DXCC database with every kind of letter,
// the IOTA reference list, the country file of the import fixtures, numbered texts, and the imports wired to
// them. The data folder and the databases are made afresh for every input.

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
        writeFile(folder / DxccDatabase::kFileName, files().dxcc);
        writeFile(folder / IotaDatabase::kFileName, files().iota);
        std::string error;
        require(dxccDb.LoadDxcc(folder, &error) && iotaDb.LoadIota(folder, &error), "rig databases");
    }

    // The bytes of the two databases, made once.
    struct Files {
        std::string dxcc;
        std::string iota;
    };
    static const Files& files() {
        static const Files made = [] {
            TDxccRec k = testing::dxcc("K", "USA");
            k.Lotw[dc20] = kHighest;
            k.Lotw[dcSSB] = kWorked;
            k.Paper[dcCW] = kConfirmed;
            TDxccRec dl = testing::dxcc("DL", "Germany");
            dl.Lotw[dcCW] = kConfirmed;
            dl.Paper[dc40] = kWorked;
            return Files{
                DxccFile::encode({testing::dxcc("3D2", "Fiji"), dl, k, testing::dxcc("ZL", "New Zealand")}),
                IotaFile::encode(testing::rawRecords())};
        }();
        return made;
    }
    // The country file is only read: its index is built once.
    static CountryTable& countryTable() {
        static CountryTable table{std::filesystem::path(VELUNA_FIXTURES) / "awards" / "COUNTRY-qso.DAT"};
        return table;
    }

    std::filesystem::path folder = freshScratchFolder("data");
    DxccDatabase dxccDb;
    IotaDatabase iotaDb;
    testing::RecordingNotifier notifier;
    LanguageText texts = testing::numberedTexts();
    std::filesystem::path lastFolder;
    AwardImportContext context{folder, dxccDb, iotaDb, notifier, texts, lastFolder};
    TSettings settings;
    PrefixResolver resolver{countryTable(), settings};
    QsoEntityResolver qsoResolver{resolver};
    AdifImport adifImport{context, qsoResolver};
    LotwReportImport lotwImport{context};
    AdifImportProgress progress;
};

} // namespace veluna::fuzz
