// libFuzzer target: the bytes of DXCC.DAT and IOTA.DAT through their codecs and the databases' load and save.
//
// Input: byte 0 chooses the file (even: DXCC.DAT, odd: IOTA.DAT); the rest is the file. A file written from
// what was read must read back as itself (paper letters and regions are written in upper case, so the second
// writing is compared with the first); a loaded database holds the decoded records, and a saved one loads
// back as saved.

#include "DxccDatabase.h"
#include "DxccFile.h"
#include "FuzzSupport.h"
#include "IotaDatabase.h"
#include "IotaFile.h"

#include <algorithm>

using namespace veluna;
using namespace veluna::fuzz;

namespace {

void dxcc(std::string_view bytes) {
    const std::string once = DxccFile::encode(DxccFile::decode(bytes));
    require(once.size() == bytes.size() / DxccFile::kRecordSize * DxccFile::kRecordSize, "DXCC record count");
    require(DxccFile::encode(DxccFile::decode(once)) == once, "DXCC records changed through a save");

    const std::filesystem::path folder = freshScratchFolder("data");
    writeFile(folder / DxccDatabase::kFileName, bytes);
    DxccDatabase db;
    std::string error;
    require(db.LoadDxcc(folder, &error), "a readable DXCC.DAT did not load");
    const std::size_t kept =
        std::min<std::size_t>(bytes.size(), DxccDatabase::kMaxRecords * DxccFile::kRecordSize);
    require(DxccFile::encode(db.records()) == DxccFile::encode(DxccFile::decode(bytes.substr(0, kept))),
            "loaded DXCC database differs from the file");

    // A save leaves out the added entities never given a prefix at the top, and nothing else.
    std::vector<TDxccRec> expected = db.records();
    while (!expected.empty() && expected.front().blankPrefix())
        expected.erase(expected.begin());
    require(db.save(folder, &error), "DXCC database not saved");
    DxccDatabase again;
    require(again.LoadDxcc(folder, &error), "saved DXCC.DAT did not load");
    const std::string saved = DxccFile::encode(again.records());
    require(saved == DxccFile::encode(expected), "saved DXCC database reads back otherwise");
}

void iota(std::string_view bytes) {
    const std::vector<TIotaRec> records = IotaFile::decode(bytes);
    require(records.size() == bytes.size() / IotaFile::kRecordSize, "IOTA record count");
    for (const TIotaRec& r : records)
        require(r.Dxcc.size() <= kIotaDxccLength && r.Name.size() <= kIotaNameLength,
                "IOTA field over its size");
    const std::string once = IotaFile::encode(records);
    require(IotaFile::encode(IotaFile::decode(once)) == once, "IOTA records changed through a save");

    // The file is completed with blank records up to the 1400 a database holds; a shorter one does not load.
    const std::filesystem::path folder = freshScratchFolder("data");
    IotaDatabase db;
    writeFile(folder / IotaDatabase::kFileName, bytes);
    std::string error;
    require(db.LoadIota(folder, &error) == (bytes.size() >= IotaFile::kFileSize), "short IOTA.DAT loaded");

    std::string whole(bytes.substr(0, IotaFile::kFileSize));
    whole.resize(whole.size() / IotaFile::kRecordSize * IotaFile::kRecordSize);
    while (whole.size() < IotaFile::kFileSize)
        whole += IotaFile::encodeRecord(blankIotaRec());
    writeFile(folder / IotaDatabase::kFileName, whole);
    require(db.LoadIota(folder, &error), "a whole IOTA.DAT did not load");
    const std::string loaded = IotaFile::encode(db.records());
    require(loaded == IotaFile::encode(IotaFile::decode(whole)),
            "loaded IOTA database differs from the file");
    require(db.SaveIota(folder, &error), "IOTA database not saved");
    IotaDatabase again;
    require(again.LoadIota(folder, &error), "saved IOTA.DAT did not load");
    require(IotaFile::encode(again.records()) == loaded, "saved IOTA database reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view bytes = asText(data + 1, size - 1);
    if (data[0] & 1)
        iota(bytes);
    else
        dxcc(bytes);
    return 0;
}
