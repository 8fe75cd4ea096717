#pragma once
// Preferences in one SQLite file: table prefs(key TEXT PRIMARY KEY, value), ints kept as integers
// and strings as text. Each write is its own transaction, so a crash mid-write leaves the value
// that was there before.
#include <filesystem>
#include <memory>

#include "engine/store/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefsStore final : public PrefsStore {
public:
    // Opens the file, making it and its folder when needed; none, with a log line, on failure.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);
    // Opens an existing file for reading only (a read-only folder or file); every write then
    // fails. None when the file is missing or is not a store.
    static std::unique_ptr<SqlitePrefsStore> OpenReadOnly(const std::filesystem::path& file);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    StringRead ReadString(std::string_view key) const override;
    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetStrings(std::span<const StringEntry> entries) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

private:
    explicit SqlitePrefsStore(sqlite3* db);
    bool Prepare();
    // Runs the select for the key: SQLITE_ROW when a row is ready to read, SQLITE_DONE when
    // there is none, another code (logged) when the read failed.
    int Step(std::string_view key) const;
    bool Find(std::string_view key) const;
    bool Put(std::string_view key, std::string_view text);
    bool RunWrite(sqlite3_stmt* statement, const char* what);
    bool Exec(const char* sql);

    sqlite3* db_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace eng
