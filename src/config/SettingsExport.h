#pragma once

// Export of every value of the settings store as a registry file, in the Unicode form (UTF-16 little-endian
// with a byte-order mark, "Windows Registry Editor Version 5.00") or the older single-byte form
// ("REGEDIT4"), and the import of such a file back into a store.

#include <filesystem>
#include <string>

namespace veluna {

class SettingsStore;

enum class RegForm { Unicode, Regedit4 };

// The text shown for a secret instead of its value.
inline const std::string kMaskedSecret = "********";

struct ExportResult {
    bool ok = false;
    std::string error; // why the file could not be written
};

// Writes the file (replacing an existing one). When the store does not exist, the file holds the header
// only. A store that exists but cannot be read whole (damaged, locked, not a settings store) fails with
// the store's reason and writes no file. The store is never changed.
ExportResult exportSettings(SettingsStore& store, const std::filesystem::path& file, RegForm form);

struct ImportResult {
    bool ok = false;
    int values = 0;
    std::string error; // one clear line; nothing was changed
};

// Reads a file in either form and writes its values into the store in one pass: the store takes all of
// them or none. A file that cannot be read, whose header or key line is not ours, or that holds a line it
// cannot read, changes nothing; so does a store that cannot take a value (read-only, full, damaged, of
// another layout). Masked secrets keep the store's own value.
ImportResult importSettings(SettingsStore& store, const std::filesystem::path& file);

} // namespace veluna
