// libFuzzer target: ADIF logs through the reader and the log import into the DXCC or the IOTA database.
//
// Input: byte 0 chooses where the reader's chunk boundary falls (0: the whole input in the first chunk;
// otherwise the file starts with blanks, which a log may carry before its first tag, so that the boundary
// falls 16 x byte 0 bytes into the input); byte 1 chooses the database (even: DXCC); the rest is the file.
//
// Records are upper case, without line ends, trimmed and bounded; wherever the boundary falls the records
// are the same (only the first may take in a header the first chunk could not show whole). An import that
// stops leaves the databases on disk as they were; one that finishes counts every record and saves a
// database that loads again within its limits. The same log run a record at a time, as the progress window
// runs it, saves the same bytes; called off part way (byte 0 chooses where), it changes nothing in memory
// or on disk.

#include "AdifField.h"
#include "AdifReader.h"
#include "AwardImportRig.h"
#include "AwardImportRun.h"
#include "DxccFile.h"
#include "IotaFile.h"

#include <vector>

using namespace veluna;
using namespace veluna::fuzz;

namespace {

struct ReadLog {
    bool opened = false;
    bool headerOk = false;
    std::vector<std::string> records;
};

ReadLog readLog(const std::filesystem::path& file) {
    ReadLog log;
    AdifReader reader;
    log.opened = reader.open(file);
    if (!log.opened)
        return log;
    log.headerOk = reader.skipHeader();
    if (!log.headerOk)
        return log;
    for (std::string record; reader.nextRecord(record);) {
        log.records.push_back(record);
        require(log.records.size() <= 1 + std::filesystem::file_size(file) / 5,
                "more records than the file holds");
    }
    return log;
}

void checkRecord(const std::string& r) {
    require(r.size() < AdifReader::kLongestRecord, "record over the longest");
    require(r.find_first_of("\r\n") == std::string::npos, "line end in a record");
    require(r.find("<EOR>") == std::string::npos, "end of record inside a record");
    for (const char c : r)
        require(!(c >= 'a' && c <= 'z'), "lower case in a record");
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    require(r.empty() || (!blank(r.front()) && !blank(r.back())), "record not trimmed");
    for (const char* name : {"CALL", "BAND", "MODE", "QSO_DATE", "DXCC", "IOTA", "QSL_RCVD"})
        require(GetAdifField(r, name).size() <= r.size(), "field longer than its record");
}

std::string encoded(const AwardImportRig& rig, bool dxcc) {
    return dxcc ? DxccFile::encode(rig.dxccDb.records()) : IotaFile::encode(rig.iotaDb.records());
}

// The import of the log a record at a time; when stopAfter is given, called off after that many steps.
void runInSteps(AwardImportRig& rig, bool dxcc, const std::filesystem::path& file,
                std::optional<long> stopAfter) {
    AwardImportRun run(rig.context, &rig.qsoResolver);
    AdifImportProgress progress;
    if (run.beginAdif(dxcc ? AwardDatabase::Dxcc : AwardDatabase::Iota, file, progress))
        return; // refused before anything changed: the whole import was refused the same way
    long steps = 0;
    while (run.advance(std::chrono::steady_clock::duration::zero())) {
        if (stopAfter && ++steps >= *stopAfter) {
            run.cancel();
            return;
        }
    }
    if (stopAfter) {
        run.cancel();
        return;
    }
    run.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view log = asText(data + 2, size - 2);
    const std::filesystem::path file = ScratchFolder::path() / "LOG.ADI";
    writeFile(file, log);
    const ReadLog plain = readLog(file);
    require(plain.opened, "log not opened");
    for (const std::string& r : plain.records)
        checkRecord(r);

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (data[0] != 0 && log.size() <= AdifReader::kChunkSize && !log.starts_with(kByteOrderMark)) {
        std::string padded(AdifReader::kChunkSize - 16u * data[0], ' ');
        padded += log;
        writeFile(file, padded);
        const ReadLog shifted = readLog(file);
        if (plain.headerOk && shifted.headerOk) {
            require(shifted.records.size() == plain.records.size(), "record count depends on the chunks");
            for (std::size_t i = 0; i < plain.records.size(); ++i) {
                if (i == 0)
                    require(shifted.records[0].ends_with(plain.records[0]),
                            "first record depends on the chunks");
                else
                    require(shifted.records[i] == plain.records[i], "record depends on the chunks");
            }
        }
        writeFile(file, log);
    }

    // Each rig makes the same scratch data folder afresh: one at a time.
    const bool dxcc = (data[1] & 1) == 0;
    const std::string fileName = dxcc ? DxccDatabase::kFileName : IotaDatabase::kFileName;
    const std::string before = dxcc ? AwardImportRig::files().dxcc : AwardImportRig::files().iota;
    {
        AwardImportRig stopped;
        const std::string inMemory = encoded(stopped, dxcc);
        runInSteps(stopped, dxcc, file, 1 + data[0] % 8);
        require(readWhole(stopped.folder / fileName) == before,
                "an import called off changed the database file");
        require(encoded(stopped, dxcc) == inMemory, "an import called off changed the database in memory");
    }
    std::string stepwise;
    {
        AwardImportRig stepped;
        runInSteps(stepped, dxcc, file, std::nullopt);
        stepwise = readWhole(stepped.folder / fileName);
    }

    AwardImportRig rig;
    const std::filesystem::path database = rig.folder / fileName;
    const AwardImportResult r =
        rig.adifImport.ImportAdif(dxcc ? AwardDatabase::Dxcc : AwardDatabase::Iota, file, rig.progress);
    if (r.status != ImportStatus::Done) {
        require(readWhole(database) == before, "a stopped import changed the database");
        return 0;
    }
    require(plain.headerOk && r.records == static_cast<long>(plain.records.size()), "import record count");
    require(stepwise == readWhole(database), "an import run a record at a time saved other bytes");
    std::string error;
    if (dxcc) {
        DxccDatabase again;
        require(again.LoadDxcc(rig.folder, &error), "imported DXCC.DAT does not load");
        require(again.count() <= DxccDatabase::kMaxRecords, "DXCC database over its limit");
    } else {
        IotaDatabase again;
        require(again.LoadIota(rig.folder, &error), "imported IOTA.DAT does not load");
    }
    return 0;
}
