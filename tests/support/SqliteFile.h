#pragma once
// A raw connection to a preferences file, for putting in what the game itself never writes:
// values of other kinds, or a lock held by another program.
#include <filesystem>
#include <string>

struct sqlite3;

class SqliteFile {
public:
    explicit SqliteFile(const std::filesystem::path& file);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool Exec(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};
