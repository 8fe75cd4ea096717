/*
 * Holds one SQLite connection from construction to destruction.
 */
#include "support/SqliteFile.h"

#include <sqlite3.h>

SqliteFile::SqliteFile(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }

SqliteFile::~SqliteFile() { sqlite3_close(db_); }

// Statements run in order up to the first error; rows are discarded.
bool SqliteFile::Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}
