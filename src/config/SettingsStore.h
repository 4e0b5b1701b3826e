#pragma once

// The per-user settings store: typed named values in one SQLite file, names matched without regard to case
// and listed in the order in which they were first written. Every load or save pass opens the key, does its
// reads and writes inside one transaction, and closes it. A file that is not a settings database, that is
// damaged, whose settings table has another layout, or that another process holds locked, is never written.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace veluna {

class SecretVault;

// Value kinds, numbered as the registry numbers them.
enum class ValueKind : int { String = 1, Bytes = 3, Integer = 4 };

class SettingsKey;

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file, SecretVault* vault = nullptr);

    // $XDG_CONFIG_HOME/veluna/settings.sqlite, or ~/.config/veluna/settings.sqlite.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return file_; }
    bool exists() const;

    // Opens the key, creating the file when create is set; empty when it cannot be opened. error() then says
    // why, once per failure. Every open makes the store private to its owner (0600, and 0700 for the
    // program's own folder); the first open that finds it was readable by others says so in error() while
    // still giving the key.
    std::unique_ptr<SettingsKey> open(bool create = true);
    const std::string& error() const { return error_; }
    // Takes the reason of a pass that failed after its key was opened into error().
    void notePassFailure(const SettingsKey& key);

    // Names whose values are secrets: kept in the vault when there is one, never shown in the clear.
    static bool isSecretName(const std::string& name);
    // The one spelling of a secret's name ("Password", "Password2"); empty for other names.
    static std::string canonicalSecretName(const std::string& name);
    SecretVault* vault() const { return vault_; }

private:
    std::filesystem::path file_;
    SecretVault* vault_;
    std::string error_;
    bool inOwnFolder_;
    bool exposureReported_ = false;
};

// An open key: one transaction on the store, committed when the key is closed or destroyed. A pass is all
// or nothing: the first write that cannot be made, or read that finds the store damaged, ends it; nothing
// more is written and nothing of the pass is kept.
class SettingsKey {
public:
    ~SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    bool valueExists(const std::string& name) const;
    std::optional<ValueKind> kindOf(const std::string& name) const;
    // Value names in the order they were first written, each spelt as it was then.
    std::vector<std::string> valueNames() const;

    // Typed reads. An absent value or one of another kind fails, except that an absent string reads as
    // empty and absent bytes as no bytes; bytes longer than maxBytes fail; a double needs exactly 8 bytes.
    std::optional<std::int32_t> readInteger(const std::string& name) const;
    std::optional<bool> readBool(const std::string& name) const;
    std::optional<std::string> readString(const std::string& name) const;
    std::optional<std::string> readBytes(const std::string& name, std::size_t maxBytes) const;
    std::optional<double> readDouble(const std::string& name) const;

    bool writeInteger(const std::string& name, std::int32_t value);
    bool writeBool(const std::string& name, bool value) { return writeInteger(name, value ? 1 : 0); }
    bool writeString(const std::string& name, const std::string& value);
    bool writeBytes(const std::string& name, const std::string& value);
    bool writeDouble(const std::string& name, double value);

    // Commits the pass; false when the pass failed or the commit failed (nothing of the pass is kept then).
    bool close();

    // Why the pass failed, naming the store; empty while it has not.
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }

private:
    friend class SettingsStore;
    SettingsKey(sqlite3* db, SecretVault* vault, std::filesystem::path file);
    struct Raw {
        ValueKind kind;
        std::int64_t integer = 0;
        std::string bytes;
        bool inVault = false;
    };
    std::optional<Raw> readRaw(const std::string& name) const;
    bool writeRaw(const std::string& name, ValueKind kind, std::int64_t integer, const std::string& bytes,
                  bool inVault);
    // Ends the pass after a failed step: says why (what was being done, SQLite's reason) and rolls back.
    void failPass(const char* doing) const;

    sqlite3* db_;
    SecretVault* vault_;
    std::filesystem::path file_;
    bool open_ = true;
    mutable std::string error_;
};

} // namespace veluna
