// libFuzzer target: LoTW reports through the report import into the DXCC database.
//
// Input: the report file. A report that is refused leaves DXCC.DAT as it was. One that is imported changes
// nothing but LoTW letters, raises each only to C and never lowers an A or a C, and changes as many letters
// as it counts.

#include "AwardImportRig.h"

using namespace veluna;
using namespace veluna::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AwardImportRig rig;
    const std::filesystem::path report = ScratchFolder::path() / "REPORT.ADI";
    writeFile(report, asText(data, size));
    const std::filesystem::path database = rig.folder / DxccDatabase::kFileName;
    const std::string before = readWhole(database);
    const std::vector<TDxccRec> old = rig.dxccDb.records();

    const AwardImportResult r = rig.lotwImport.importReport(report, rig.progress);
    if (r.status != ImportStatus::Done) {
        require(readWhole(database) == before, "a refused report changed DXCC.DAT");
        return 0;
    }
    DxccDatabase saved;
    std::string error;
    require(saved.LoadDxcc(rig.folder, &error), "DXCC.DAT does not load after the import");
    require(saved.count() == static_cast<int>(old.size()), "the import changed the entities");
    long changed = 0;
    for (int n = 1; n <= saved.count(); ++n) {
        const TDxccRec& now = saved.record(n);
        const TDxccRec& was = old[static_cast<std::size_t>(n - 1)];
        require(now.Prefix == was.Prefix && now.Name == was.Name && now.Paper == was.Paper,
                "the import changed more than LoTW letters");
        for (int c = 0; c < kDxccColumns; ++c) {
            if (now.Lotw[c] == was.Lotw[c])
                continue;
            ++changed;
            require(now.Lotw[c] == kConfirmed && was.Lotw[c] != kHighest,
                    "a LoTW letter changed otherwise than to C");
            require(c != dcSAT, "the satellite column changed");
        }
    }
    require(changed == r.updates, "changed letters and the count differ");
    return 0;
}
