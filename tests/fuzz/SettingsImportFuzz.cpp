// libFuzzer target: settings files through the import, in both forms.
//
// Input: byte 0 chooses the form (even: the rest is the file as it stands, REGEDIT4 or any other bytes; odd:
// the rest is the text of a Unicode file, written out as UTF-16 little-endian with its byte-order mark).
// The store starts with a value of each kind and a password. A refused file leaves the store as it was; an
// imported one exports to files that import into a new store as the same values, in either form.

#include "FuzzSupport.h"
#include "SettingsExport.h"
#include "SettingsStore.h"

using namespace veluna;
using namespace veluna::fuzz;

namespace {

std::string exported(SettingsStore& store, const std::filesystem::path& file, RegForm form) {
    const ExportResult r = exportSettings(store, file, form);
    require(r.ok, "export failed");
    return readWhole(file);
}

std::string unicodeFile(std::string_view text) {
    std::string file = "\xFF\xFE";
    for (const char c : text) {
        file += c;
        file += '\0';
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view rest = asText(data + 1, size - 1);
    const std::filesystem::path folder = freshScratchFolder("settings");
    const std::filesystem::path file = folder / "import.reg";
    writeFile(file, (data[0] & 1) ? unicodeFile(rest) : std::string(rest));

    SettingsStore store(folder / "store.sqlite");
    {
        auto key = store.open(true);
        require(key && key->writeString("MyCall", "F5XYZ") && key->writeInteger("Interface", 2) &&
                    key->writeBytes("Colors", std::string("\x01\x00\xff", 3)) &&
                    key->writeString("Password", "s3cret") && key->close(),
                "store not prepared");
    }
    const std::string before = exported(store, folder / "before.reg", RegForm::Regedit4);

    const ImportResult r = importSettings(store, file);
    const std::string after = exported(store, folder / "after.reg", RegForm::Regedit4);
    if (!r.ok) {
        require(!r.error.empty(), "refused without a reason");
        require(after == before, "a refused file changed the store");
        return 0;
    }
    require(r.values >= 0, "negative value count");
    exported(store, folder / "after-unicode.reg", RegForm::Unicode);
    for (const char* name : {"after.reg", "after-unicode.reg"}) {
        SettingsStore fresh(folder / (std::string(name) + ".sqlite"));
        const ImportResult again = importSettings(fresh, folder / name);
        require(again.ok, "an export does not import");
        require(exported(fresh, folder / "again.reg", RegForm::Regedit4) == after,
                "an export imports as other values");
    }
    return 0;
}
