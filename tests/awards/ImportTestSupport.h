#pragma once

// A data folder with DXCC.DAT and IOTA.DAT, the two databases loaded from it, and the imports wired to them
// and to a recording notifier; ADIF texts built from fields.

#include "AdifImport.h"
#include "AwardsTestSupport.h"
#include "CountryTable.h"
#include "DxccDatabase.h"
#include "IotaDatabase.h"
#include "LotwReportImport.h"
#include "PrefixResolver.h"
#include "QsoEntityResolver.h"
#include "TSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace veluna::testing {

inline const std::filesystem::path kQsoCountryFile =
    std::filesystem::path(VELUNA_FIXTURES) / "awards" / "COUNTRY-qso.DAT";

// One field: "<NAME:length>value".
inline std::string adifField(const std::string& name, const std::string& value) {
    return "<" + name + ":" + std::to_string(value.size()) + ">" + value;
}

// A record of fields followed by "<EOR>" and a line end. Every record starts with a TIME_ON, as the
// records of a real log do (a file needs three of the typical tags to count as a log).
inline std::string adifRecord(std::initializer_list<std::pair<std::string, std::string>> fields) {
    std::string r = adifField("TIME_ON", "1200") + " ";
    for (const auto& [name, value] : fields)
        r += adifField(name, value) + " ";
    return r + "<EOR>\r\n";
}

inline std::string adifHeader() {
    return "Exported by a logging program\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>TEST\r\n<EOH>\r\n";
}

struct RecordingProgress : AdifImportProgress {
    std::vector<std::string> texts;
    std::vector<long> records;
    std::vector<long> updates;
    std::vector<AwardDatabase> grids;
    bool done = false;
    void showDatabase(const std::string& label) override { texts.push_back(label); }
    void showStatus(const std::string& status) override { texts.push_back(status); }
    void showRecords(long n) override { records.push_back(n); }
    void showUpdates(long n) override { updates.push_back(n); }
    void rebuildGrid(AwardDatabase d) override { grids.push_back(d); }
    void finished() override { done = true; }
};

class ImportTest : public ::testing::Test {
protected:
    // The DXCC database on disk and in memory: K, DL, 3D2 and the last entity ZL.
    void SetUp() override {
        useDxcc({dxcc("3D2", "Fiji"), dxcc("DL", "Germany"), dxcc("K", "USA"), dxcc("ZL", "New Zealand")});
    }

    void useDxcc(const std::vector<TDxccRec>& recs) {
        writeBytes(dir / "DXCC.DAT", dxccFile(recs));
        std::string error;
        ASSERT_TRUE(dxccDb.LoadDxcc(dir.path(), &error)) << error;
        iotaDb.assign(rawRecords());
        ASSERT_TRUE(iotaDb.SaveIota(dir.path(), &error)) << error;
        std::filesystem::remove(dir / "IOTA.BAK");
    }

    std::filesystem::path write(const std::string& name, const std::string& content) {
        writeBytes(dir / name, content);
        return dir / name;
    }

    AwardImportResult importDxcc(const std::string& content) {
        return adifImport.ImportAdif(AwardDatabase::Dxcc, write("LOG.ADI", content), progress);
    }
    AwardImportResult importIota(const std::string& content) {
        return adifImport.ImportAdif(AwardDatabase::Iota, write("LOG.ADI", content), progress);
    }
    AwardImportResult importLotw(const std::string& content) {
        return lotwImport.importReport(write("REPORT.ADI", content), progress);
    }

    // The entity of a prefix as saved in DXCC.DAT.
    TDxccRec saved(const std::string& prefix) {
        DxccDatabase again;
        EXPECT_TRUE(again.LoadDxcc(dir.path()));
        const int n = again.findExact(prefix);
        EXPECT_GT(n, 0) << prefix;
        return n > 0 ? again.record(n) : TDxccRec{};
    }
    std::string paper(const std::string& prefix) {
        const auto p = saved(prefix).Paper;
        return std::string(p.begin(), p.end());
    }
    std::string lotw(const std::string& prefix) {
        const auto l = saved(prefix).Lotw;
        return std::string(l.begin(), l.end());
    }

    TempDir dir;
    DxccDatabase dxccDb;
    IotaDatabase iotaDb;
    RecordingNotifier notifier;
    LanguageText texts = numberedTexts();
    std::filesystem::path lastFolder;
    AwardImportContext context{dir.path(), dxccDb, iotaDb, notifier, texts, lastFolder};
    CountryTable table{kQsoCountryFile};
    TSettings settings;
    PrefixResolver resolver{table, settings};
    QsoEntityResolver qsoResolver{resolver};
    AdifImport adifImport{context, qsoResolver};
    LotwReportImport lotwImport{context};
    RecordingProgress progress;
};

} // namespace veluna::testing
