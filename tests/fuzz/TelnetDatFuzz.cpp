// libFuzzer target: the bytes of TELNET.DAT through the start-up's node-directory step (form check,
// conversion of the older form, loading) and the record codec.
//
// Input: the file. The directory must hold exactly the records that are not empty of the file as it stands
// after the step; records come back unchanged through the encoder; the older form's conversion gives one
// record per whole older record.

#include "FuzzSupport.h"
#include "NodeDirectory.h"
#include "NodeDirectoryFile.h"
#include "RecordingNotifier.h"
#include "TelnetFile.h"

using namespace veluna;
using namespace veluna::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = asText(data, size);

    const std::vector<TTelnetRec> records = TelnetFile::decode(bytes);
    require(records.size() <= bytes.size() / TTelnetRec::kSize, "more records than the bytes hold");
    for (const TTelnetRec& r : records) {
        require(!r.isEmpty(), "empty record read");
        require(r.name().size() <= TTelnetRec::kNameCapacity &&
                    r.host().size() <= TTelnetRec::kHostCapacity &&
                    r.port().size() <= TTelnetRec::kPortCapacity,
                "text over its field");
    }
    const std::string encoded = TelnetFile::encode(records);
    require(encoded.size() == records.size() * TTelnetRec::kSize, "encoded size");
    require(TelnetFile::decode(encoded) == records, "records changed through the encoder");

    const std::string converted = TelnetFile::convertOlderForm(bytes);
    require(converted.size() == bytes.size() / TelnetFile::kOlderRecordSize * TTelnetRec::kSize,
            "conversion record count");
    for (const TTelnetRec& r : TelnetFile::decode(converted))
        require(r.serverType() == ' ', "converted record with a server type");

    const std::filesystem::path folder = freshScratchFolder("data");
    writeFile(folder / TelnetFile::kFileName, bytes);
    testing::RecordingNotifier notifier;
    NodeDirectoryFile file(folder, notifier);
    NodeDirectory directory;
    require(!file.checkAtStartup(directory), "start-up step failed on a readable folder");
    std::vector<TTelnetRec> loaded;
    for (const TTelnetRec& r : directory.records())
        if (!r.isEmpty())
            loaded.push_back(r);
    require(loaded == TelnetFile::decode(readWhole(folder / TelnetFile::kFileName)),
            "directory differs from the file");
    require(directory.NodeCount() >= 12, "fewer than 12 rows");
    return 0;
}
