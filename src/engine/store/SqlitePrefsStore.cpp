/*
 * Keeps the preferences in one SQLite table, through statements prepared once when the store is
 * opened and reused by every call. Reads go through Step, which leaves the select statement on its
 * row for the caller to read and then reset. Single writes go through RunWrite and commit on their
 * own; SetStrings wraps several in an explicit transaction. SQLite errors are logged here and
 * reach the caller as false, a default value, an Unreadable status or a null store.
 */
#include "engine/store/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <string_view>
#include <system_error>

#include "engine/util/Log.h"

namespace eng {
namespace {

// WAL with full sync: a committed save survives a crash or power loss, and a save cut short
// leaves the previous one. A busy file (a second copy of the game) waits briefly, then fails.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
constexpr int kBusyMilliseconds = 250;

void BindKey(sqlite3_stmt* s, std::string_view key) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the key must stay alive
    // until the statement has been stepped. The length is passed because a view need not end in a
    // zero byte.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* s) {
    // The text is fetched before its size: the fetch may convert the value, and the byte count
    // then matches the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0))) : std::string();
}

// The value's bytes whatever its kind: a blob as it is, a number as its text, NULL as nothing.
std::string ColumnBytes(sqlite3_stmt* s) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 0));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(s, 0))) : std::string();
}

// The connection, or null with the reason logged ("cannot <verb> <file>: ...").
sqlite3* OpenConnection(const char* name, int flags, std::string_view verb, const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name, &db, flags, nullptr) == SQLITE_OK) return db;
    Log::Error(fmt::format("prefs: cannot {} {}: {}", verb, file.string(), db ? sqlite3_errmsg(db) : "out of memory"));
    // SQLite usually hands out a handle even when opening fails, and it must still be closed. The
    // message above is read first because it belongs to that handle; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error(fmt::format("prefs: cannot make the folder {}: {}", file.parent_path().string(), ec.message()));
        return nullptr;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    sqlite3* db = OpenConnection(file.c_str(), flags, "open", file);
    if (!db) return nullptr;
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    // The store owns the connection from here on, so the early return below closes it through the
    // destructor.
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db));
    if (!store->Exec(kSetup) || !store->Prepare()) {
        Log::Error(fmt::format("prefs: {} is not a usable store", file.string()));
        return nullptr;
    }
    return store;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenReadOnly(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    // Immutable: no lock or journal files are made beside it (the folder may not take them).
    // The game's last connection folds its journal into the file as it closes.
    std::string uri = "file:";
    for (char c : file.string()) {
        // These characters have a meaning of their own in a URI. A file "a#1" is written as
        // "a%231"; unescaped, the name would end at the '#'.
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        else uri += c;
    }
    uri += "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
    sqlite3* db = OpenConnection(uri.c_str(), flags, "read", file);
    if (!db) return nullptr;
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db));
    // SQLite opens files lazily, so a first query is what shows that this is a database with a
    // prefs table. The write statements are prepared too, but running them fails on a read-only
    // connection.
    if (!store->Exec("SELECT count(*) FROM prefs") || !store->Prepare()) {
        Log::Error(fmt::format("prefs: {} is not a readable store", file.string()));
        return nullptr;
    }
    return store;
}

SqlitePrefsStore::SqlitePrefsStore(sqlite3* db) : db_(db) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    // Statements go before the connection: sqlite3_close refuses to close one that still has
    // unfinalized statements.
    for (sqlite3_stmt* s : {select_, upsert_, delete_, deleteAll_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool SqlitePrefsStore::Prepare() {
    auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v2(db_, sql, -1, out, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT value FROM prefs WHERE key = ?1", &select_) &&
           prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value", &upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &delete_) &&
           prepare("DELETE FROM prefs", &deleteAll_);
}

int SqlitePrefsStore::Step(std::string_view key) const {
    // A statement that has been stepped must be reset before SQLite accepts new bindings.
    sqlite3_reset(select_);
    BindKey(select_, key);
    const int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Log::Error(fmt::format("prefs: read failed: {}", sqlite3_errmsg(db_)));
    return rc;
}

// A failed read counts as not found here, so HasKey gives false and the getters their default;
// ReadString uses Step directly to tell the two apart.
bool SqlitePrefsStore::Find(std::string_view key) const { return Step(key) == SQLITE_ROW; }

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    const bool found = Find(key);
    sqlite3_reset(select_);
    return found;
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    int value = defaultValue;
    // The value column is declared without a type, so SQLite keeps the kind that was bound: the
    // text "7" stays text and gives the default here.
    if (Find(key) && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(select_, 0);
        // SQLite integers have 64 bits. A stored 3000000000 does not fit an int and gives the
        // default instead of a cut-off number.
        if (v >= INT_MIN && v <= INT_MAX) value = static_cast<int>(v);
    }
    sqlite3_reset(select_);
    return value;
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    if (Find(key) && sqlite3_column_type(select_, 0) == SQLITE_TEXT) value = ColumnText(select_);
    // The reset invalidates the column's memory, so the text is copied out before it.
    sqlite3_reset(select_);
    return value;
}

StringRead SqlitePrefsStore::ReadString(std::string_view key) const {
    StringRead read;
    const int rc = Step(key);
    if (rc == SQLITE_DONE) {
        read.status = StringRead::Status::Missing;
    } else if (rc != SQLITE_ROW) {
        read.status = StringRead::Status::Unreadable;
    } else if (sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
        read = {StringRead::Status::Found, ColumnText(select_)};
    } else {
        read = {StringRead::Status::OtherKind, ColumnBytes(select_)};
    }
    sqlite3_reset(select_);
    return read;
}

bool SqlitePrefsStore::SetInt(std::string_view key, int value) {
    sqlite3_reset(upsert_);
    BindKey(upsert_, key);
    sqlite3_bind_int64(upsert_, 2, value);
    return RunWrite(upsert_, "write");
}

bool SqlitePrefsStore::Put(std::string_view key, std::string_view text) {
    sqlite3_reset(upsert_);
    BindKey(upsert_, key);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return RunWrite(upsert_, "write");
}

bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) { return Put(key, value); }

bool SqlitePrefsStore::SetStrings(std::span<const StringEntry> entries) {
    // IMMEDIATE takes the write lock at the start, so a busy file is met here and not halfway
    // through the entries. Each Put then joins this transaction instead of committing by itself.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (const auto& [key, value] : entries) {
        if (!Put(key, value)) {
            Exec("ROLLBACK");
            return false;
        }
    }
    if (Exec("COMMIT")) return true;
    // A failed commit can leave the transaction open, and the next BEGIN would then fail.
    Exec("ROLLBACK");
    return false;
}

bool SqlitePrefsStore::DeleteKey(std::string_view key) {
    sqlite3_reset(delete_);
    BindKey(delete_, key);
    return RunWrite(delete_, "delete");
}

bool SqlitePrefsStore::DeleteAll() {
    sqlite3_reset(deleteAll_);
    return RunWrite(deleteAll_, "delete all");
}

bool SqlitePrefsStore::RunWrite(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // The bindings may point into the caller's strings, which need not outlive this call.
    sqlite3_clear_bindings(statement);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it counts as success.
    if (rc == SQLITE_DONE) return true;
    Log::Error(fmt::format("prefs: {} failed: {}", what, sqlite3_errmsg(db_)));
    return false;
}

bool SqlitePrefsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error(fmt::format("prefs: {}", error ? error : "statement failed"));
    // SQLite allocates the message, so it is released with SQLite's own free, which accepts null.
    sqlite3_free(error);
    return false;
}

}  // namespace eng
