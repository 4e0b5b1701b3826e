/*
 * Keeps named, typed settings in one SQLite file and hands out SettingsKey objects that each run
 * one write transaction over it. SettingsStore::open creates the file when asked and checks that
 * it is this program's database, sound and of the expected layout. It then begins an immediate
 * transaction and tightens the file's permissions before it gives out a key. A key's reads and
 * writes go through readRaw and writeRaw. The first failure records a reason in error_ and rolls
 * the transaction back, and every later write is refused. close commits only a pass with no
 * failure, and the destructor calls close, so dropping a key commits it.
 */
#include "SettingsStore.h"

#include "SecretVault.h"
#include "TextUtil.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna {

namespace {

// Marks a database as ours ("VLNA"); a database carrying another mark is never touched.
constexpr int kApplicationId = 0x564C4E41;

// Name uniqueness uses NOCASE, SQLite's ASCII-only case folding, so "password" and "Password" are
// one row. The application_id literal is kApplicationId in decimal, so changing one means changing
// the other. seq is the rowid, which the upsert in writeRaw keeps, and this is what lets
// valueNames list values in first-write order.
const char* const kSchema = "CREATE TABLE settings("
                            " seq INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                            " kind INTEGER NOT NULL,"
                            " value BLOB,"
                            " in_vault INTEGER NOT NULL DEFAULT 0);"
                            "PRAGMA application_id = 1447841345;"
                            "PRAGMA user_version = 1;";

// Owns one prepared statement. A failed prepare leaves stmt_ null: operator bool reports it and
// step turns it into SQLITE_ERROR, so a caller may step without checking first. sqlite3_finalize
// accepts null, so the destructor needs no check.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so s may go away before the statement is
    // stepped.
    void bindText(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Returns an SQLite code and sets *result from the first column of the first row. A query that
// yields no row still returns SQLITE_OK and leaves *result as the caller set it, which is why both
// callers start it at 0.
int queryInt(sqlite3* db, const char* sql, int* result) {
    Statement st(db, sql);
    if (!st)
        return sqlite3_errcode(db);
    const int rc = st.step();
    if (rc == SQLITE_ROW) {
        *result = sqlite3_column_int(st.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Empty when SQLite finds the file's structure sound; otherwise its first finding. Reading the few pages of a
// settings store takes no time worth counting.
std::string damageFound(sqlite3* db) {
    // quick_check(1) stops at the first problem, so at most one finding comes back; a sound file
    // gives the single row "ok".
    Statement st(db, "PRAGMA quick_check(1)");
    if (!st)
        return sqlite3_errmsg(db);
    const int rc = st.step();
    if (rc != SQLITE_ROW)
        return sqlite3_errstr(rc);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    const std::string finding = text ? text : "";
    return finding == "ok" ? std::string() : finding;
}

// Makes a missing folder (chmod 0700 when made here) and an empty file with mode 0600 before
// SQLite ever opens the file, so the file never exists with default permissions. O_EXCL keeps an
// existing file from being truncated, and EEXIST, a file that appeared meanwhile, counts as
// success.
bool createPrivateFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const auto dir = file.parent_path();
    if (!dir.empty() && !std::filesystem::exists(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            *error = "cannot create the folder " + dir.string() + ": " + ec.message();
            return false;
        }
        ::chmod(dir.c_str(), 0700);
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        *error = "cannot create " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    if (fd >= 0)
        ::close(fd);
    return true;
}

// Takes group and other permissions away from the store, and from its folder when the folder is the
// program's own (a folder the operator chose for the store may hold other things and is left as it is).
// Returns a text for the operator when the store could be read by other users before; empty otherwise.
std::string makePrivate(const std::filesystem::path& file, bool ownFolder) {
    if (ownFolder) {
        const auto dir = file.parent_path();
        struct stat dirStat {};
        // Masking with 0700 keeps only the owner's bits: for example 0755 becomes 0700.
        if (::stat(dir.c_str(), &dirStat) == 0 && (dirStat.st_mode & 077) != 0)
            ::chmod(dir.c_str(), dirStat.st_mode & 0700);
    }
    struct stat st {};
    // Nothing more is done when the file cannot be stat'ed or already grants group and others
    // nothing.
    if (::stat(file.c_str(), &st) != 0 || (st.st_mode & 077) == 0)
        return {};
    // Only read bits count as exposure. A mode of 0644 leaves 044 and produces a report, while
    // 0622 is tightened to 0600 without one.
    const bool othersCouldRead = (st.st_mode & 044) != 0;
    const bool madePrivate = ::chmod(file.c_str(), st.st_mode & 0600) == 0;
    if (!othersCouldRead)
        return {};
    if (!madePrivate)
        return "the settings store " + file.string() +
               " can be read by other users of this machine and cannot be made private: " +
               std::strerror(errno);
    return "the settings store " + file.string() +
           " could be read by other users of this machine; it is now private to you. Change the node "
           "passwords it holds if others may have read them";
}

} // namespace

// inOwnFolder_ compares against the default path as the environment gives it at construction. For
// a store at any other path, makePrivate leaves the folder alone.
SettingsStore::SettingsStore(std::filesystem::path file, SecretVault* vault)
    : file_(std::move(file)), vault_(vault), inOwnFolder_(file_ == defaultPath()) {}

// XDG_CONFIG_HOME wins when set and non-empty, then HOME/.config, then the working folder. With
// neither variable set, the store is ./veluna/settings.sqlite.
std::filesystem::path SettingsStore::defaultPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = ".";
    return base / "veluna" / "settings.sqlite";
}

bool SettingsStore::exists() const {
    std::error_code ec;
    return std::filesystem::exists(file_, ec);
}

bool SettingsStore::isSecretName(const std::string& name) {
    return !canonicalSecretName(name).empty();
}

// Matching ignores case, so "PASSWORD2" returns "Password2". The vault is always addressed by this
// spelling, whatever case the caller used.
std::string SettingsStore::canonicalSecretName(const std::string& name) {
    for (const char* secret : {"Password", "Password2"})
        if (equalsNoCase(name, secret))
            return secret;
    return {};
}

std::unique_ptr<SettingsKey> SettingsStore::open(bool create) {
    // Cleared first so that error() only reports this call.
    error_.clear();
    if (!exists()) {
        if (!create) {
            error_ = "the settings store " + file_.string() + " does not exist";
            return nullptr;
        }
        if (!createPrivateFile(file_, &error_))
            return nullptr;
    }
    sqlite3* db = nullptr;
    // READWRITE without CREATE: by now the file exists, made private by createPrivateFile, so
    // SQLite never creates it itself.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error_ = "cannot open the settings store " + file_.string() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // The ROLLBACK does nothing before BEGIN, and after BEGIN it also undoes a schema already run
    // inside the transaction.
    auto fail = [&](const std::string& why) -> std::unique_ptr<SettingsKey> {
        error_ = "the settings store " + file_.string() + " " + why +
                 "; VELUNA runs on its built-in settings and leaves the file untouched";
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return nullptr;
    };
    int appId = 0;
    // This is the first read of the file header. A file that is not SQLite, or whose header is
    // broken, surfaces here as NOTADB or CORRUPT.
    int rc = queryInt(db, "PRAGMA application_id", &appId);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        return fail("is not a settings database");
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return fail("is locked by another process");
    if (rc != SQLITE_OK)
        return fail(std::string("cannot be read (") + sqlite3_errstr(rc) + ")");
    // IMMEDIATE takes the write lock now. A busy store is therefore found at open rather than at a
    // later write, and the whole pass, schema creation included, is one transaction.
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return fail("is locked by another process");
    if (rc != SQLITE_OK)
        return fail(std::string("cannot be written (") + sqlite3_errstr(rc) + ")");
    int tables = 0;
    rc = queryInt(db, "SELECT count(*) FROM sqlite_master", &tables);
    if (rc != SQLITE_OK)
        return fail(std::string("cannot be read (") + sqlite3_errstr(rc) + ")");
    // Only a file with no tables and no application id is taken as new and given the schema. A
    // database with tables but id 0, or with any other id, is refused as another program's.
    if (tables == 0 && appId == 0) {
        if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(std::string("cannot be prepared (") + sqlite3_errmsg(db) + ")");
    } else if (appId != kApplicationId) {
        return fail("is a database of another program");
    } else if (const std::string damage = damageFound(db); !damage.empty()) {
        // A damaged store is neither read (its values may be wrong) nor written (a write may lose more).
        return fail("is damaged (" + damage + ")");
    } else if (Statement layout(db, "SELECT seq, name, kind, value, in_vault FROM settings LIMIT 0");
               !layout) {
        return fail(std::string("holds a settings table of another layout (") + sqlite3_errmsg(db) + ")");
    }
    // Only a file known to be a store is touched. One made by another means (restored from a copy, created
    // empty) is made private as well; the operator hears once that it was not.
    if (std::string exposure = makePrivate(file_, inOwnFolder_); !exposure.empty() && !exposureReported_) {
        error_ = std::move(exposure);
        exposureReported_ = true;
    }
    // The key takes over db and the open transaction. error_ may still hold the exposure text here
    // even though a key is returned.
    return std::unique_ptr<SettingsKey>(new SettingsKey(db, vault_, file_));
}

// Copies only a failed key's reason, so a clean pass leaves the store's last message in place.
void SettingsStore::notePassFailure(const SettingsKey& key) {
    if (key.failed())
        error_ = key.error();
}

SettingsKey::SettingsKey(sqlite3* db, SecretVault* vault, std::filesystem::path file)
    : db_(db), vault_(vault), file_(std::move(file)) {}

SettingsKey::~SettingsKey() {
    close();
}

// Repeat calls are harmless: the destructor calls close again, and that call returns true at once.
bool SettingsKey::close() {
    if (!open_)
        return true;
    // A failed pass skips COMMIT, so nothing it wrote is kept. A COMMIT that fails records its
    // reason through failPass.
    if (!failed() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        failPass("could not be written");
    open_ = false;
    sqlite3_close(db_);
    db_ = nullptr;
    return !failed();
}

// Only the first failure is recorded; later ones keep the earlier reason. Masking with 0xFF
// reduces an extended result code to its primary code, so every corruption variant reads as
// damage.
void SettingsKey::failPass(const char* doing) const {
    if (failed())
        return;
    const int code = sqlite3_errcode(db_) & 0xFF;
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    error_ = "the settings store " + file_.string() + " " + (damaged ? "is damaged" : doing) + " (" +
             sqlite3_errmsg(db_) + ")";
    // SQLite ends the transaction by itself after some failures (a full disk): the later writes of the pass
    // would then each be kept on their own. Rolling back here and refusing them keeps the pass whole.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// A missing row gives nullopt without failing the pass. Only a statement that cannot be prepared
// or stepped ends the pass.
std::optional<SettingsKey::Raw> SettingsKey::readRaw(const std::string& name) const {
    if (!open_)
        return std::nullopt;
    Statement st(db_, "SELECT kind, value, in_vault FROM settings WHERE name = ?");
    if (!st) {
        failPass("could not be read");
        return std::nullopt;
    }
    st.bindText(1, name);
    const int rc = st.step();
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW) {
        failPass("could not be read");
        return std::nullopt;
    }
    Raw raw;
    // kind is taken as stored. A number outside the enum matches no kind, so every typed read
    // rejects it.
    raw.kind = static_cast<ValueKind>(sqlite3_column_int(st.get(), 0));
    if (raw.kind == ValueKind::Integer) {
        raw.integer = sqlite3_column_int64(st.get(), 1);
    } else {
        const void* blob = sqlite3_column_blob(st.get(), 1);
        const int n = sqlite3_column_bytes(st.get(), 1);
        // SQLite gives a null pointer for a zero-length blob, so a null or empty blob both read as
        // empty bytes.
        if (blob && n > 0)
            raw.bytes.assign(static_cast<const char*>(blob), static_cast<std::size_t>(n));
    }
    raw.inVault = sqlite3_column_int(st.get(), 2) != 0;
    return raw;
}

// The upsert keeps the existing row, and with it its seq and the name's first spelling, while it
// replaces kind, value and in_vault; a value can change kind this way.
bool SettingsKey::writeRaw(const std::string& name, ValueKind kind, std::int64_t integer,
                           const std::string& bytes, bool inVault) {
    // A failed pass refuses every later write, so nothing lands outside the rolled-back
    // transaction.
    if (!open_ || failed())
        return false;
    Statement st(db_, "INSERT INTO settings(name, kind, value, in_vault) VALUES(?, ?, ?, ?)"
                      " ON CONFLICT(name) DO UPDATE SET kind = excluded.kind, value = excluded.value,"
                      " in_vault = excluded.in_vault");
    if (!st) {
        failPass("could not be written");
        return false;
    }
    st.bindText(1, name);
    sqlite3_bind_int(st.get(), 2, static_cast<int>(kind));
    if (kind == ValueKind::Integer)
        sqlite3_bind_int64(st.get(), 3, integer);
    else
        sqlite3_bind_blob(st.get(), 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st.get(), 4, inVault ? 1 : 0);
    if (st.step() != SQLITE_DONE) {
        failPass("could not be written");
        return false;
    }
    return true;
}

bool SettingsKey::valueExists(const std::string& name) const {
    return readRaw(name).has_value();
}

std::optional<ValueKind> SettingsKey::kindOf(const std::string& name) const {
    if (auto raw = readRaw(name))
        return raw->kind;
    return std::nullopt;
}

std::vector<std::string> SettingsKey::valueNames() const {
    std::vector<std::string> names;
    if (!open_)
        return names;
    Statement st(db_, "SELECT name FROM settings ORDER BY seq");
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(st.get(), 0);
        // The length comes from column_bytes, so the name is copied exactly as stored.
        names.emplace_back(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)));
    }
    // A statement that failed to prepare steps as SQLITE_ERROR, which ends the loop and then the
    // pass here.
    if (rc != SQLITE_DONE)
        failPass("could not be read");
    return names;
}

std::optional<std::int32_t> SettingsKey::readInteger(const std::string& name) const {
    auto raw = readRaw(name);
    if (!raw || raw->kind != ValueKind::Integer)
        return std::nullopt;
    // Only the low 32 bits are kept, through uint32: a stored 4294967295 reads as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw->integer));
}

std::optional<bool> SettingsKey::readBool(const std::string& name) const {
    if (auto v = readInteger(name))
        return *v != 0;
    return std::nullopt;
}

std::optional<std::string> SettingsKey::readString(const std::string& name) const {
    auto raw = readRaw(name);
    // An absent value reads as empty text, so a first start sees "" rather than a failure.
    if (!raw)
        return std::string();
    if (raw->kind != ValueKind::String)
        return std::nullopt;
    // A vault entry is looked up by the canonical secret name. With no vault, the read fails
    // rather than returning the empty stored blob.
    if (raw->inVault)
        return vault_ ? vault_->readSecret(SettingsStore::canonicalSecretName(name)) : std::nullopt;
    return raw->bytes;
}

std::optional<std::string> SettingsKey::readBytes(const std::string& name, std::size_t maxBytes) const {
    auto raw = readRaw(name);
    if (!raw)
        return std::string();
    // Absent bytes read as empty, while present bytes longer than maxBytes fail; exactly maxBytes
    // passes.
    if (raw->kind != ValueKind::Bytes || raw->bytes.size() > maxBytes)
        return std::nullopt;
    return raw->bytes;
}

std::optional<double> SettingsKey::readDouble(const std::string& name) const {
    auto raw = readRaw(name);
    // Unlike readBytes, an absent double fails. The 8 bytes are copied back as the machine's own
    // representation, the same way writeDouble stored them.
    if (!raw || raw->kind != ValueKind::Bytes || raw->bytes.size() != 8)
        return std::nullopt;
    double d;
    std::memcpy(&d, raw->bytes.data(), 8);
    return d;
}

bool SettingsKey::writeInteger(const std::string& name, std::int32_t value) {
    return writeRaw(name, ValueKind::Integer, value, {}, false);
}

bool SettingsKey::writeString(const std::string& name, const std::string& value) {
    if (!open_ || failed())
        return false;
    // A secret goes to the vault under its canonical name, and the table row keeps only the kind,
    // an empty value and in_vault 1. When there is no vault, the name is not secret, or the vault
    // write returns false, the text itself is stored in the table.
    if (vault_ && SettingsStore::isSecretName(name) &&
        vault_->writeSecret(SettingsStore::canonicalSecretName(name), value))
        return writeRaw(name, ValueKind::String, 0, {}, true);
    return writeRaw(name, ValueKind::String, 0, value, false);
}

bool SettingsKey::writeBytes(const std::string& name, const std::string& value) {
    return writeRaw(name, ValueKind::Bytes, 0, value, false);
}

bool SettingsKey::writeDouble(const std::string& name, double value) {
    // The double's 8 bytes are copied as they lie in memory and stored as a Bytes value;
    // readDouble reverses this.
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return writeBytes(name, bytes);
}

} // namespace veluna
