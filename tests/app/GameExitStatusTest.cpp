// Runs the game's executable from outside, as a player's shell does, and reads what it leaves:
// its exit status, its log and the data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "data/save/UserDataManager.h"
#include "engine/store/SqlitePrefsStore.h"
#include "support/SavedRecords.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

namespace {

struct GameProcess {
    // Stays -1 when the command could not be started or was ended by a signal, so it matches
    // neither exit status the tests expect.
    int status = -1;
    std::string output;
};

GameProcess RunHeadless(const std::filesystem::path& dataFolder) {
    // Standard error is joined to standard output, so messages from both end up in the text the
    // tests search. The paths stand in single quotes, which allows spaces but not a single quote
    // in the folder's name.
    const std::string cmd = "TOBREL_DATA_DIR='" + dataFolder.string() + "' '" TOBREL_APP_PATH "' --headless --frames 2 --settings '" TOBREL_OFFLINE_SETTINGS "' 2>&1";
    GameProcess run;
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return run;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), out)) run.output += buf.data();
    const int raw = pclose(out);
    // pclose gives a wait status, not the exit code: an exit with 1 has to be unpacked by
    // WEXITSTATUS before it reads as 1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::optional<UserData> StoredRecord(const std::filesystem::path& dataFolder) {
    auto store = eng::SqlitePrefsStore::Open(dataFolder / "prefs.sqlite3");
    return store ? StoredPlayerRecord(*store) : std::nullopt;
}

TEST(GameExitStatusTest, ARunThatKeptItsDataExitsZero) {
    TempFolder folder;
    const GameProcess run = RunHeadless(folder.path() / "data");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(StoredRecord(folder.path() / "data"));
}

TEST(GameExitStatusTest, ARunThatCouldNotSaveSaysSoAndExitsOne) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const TempFolder&)> arrange;  // gives the data folder
        const char* logged;
    };
    const Case cases[] = {
        {"data folder cannot be made",
         [](const TempFolder& f) {
             // A plain file stands where a parent folder is needed, so creating the data folder
             // below it fails whatever the user's permissions.
             std::ofstream(f.path() / "a file") << "in the way";
             return f.path() / "a file" / "data";
         },
         "Nothing of this run was kept"},
        {"another program holds the store for writing",
         [](const TempFolder& f) {
             // A first run creates the store file; without it the loop below would find nothing to
             // lock and the second run would save normally.
             RunHeadless(f.path());
             return f.path();
         },
         "could not be saved at exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::filesystem::path data = c.arrange(folder);
        // Declared outside the if so that the lock lasts through the run, and after the folder so
        // that the database is closed before the folder goes.
        std::unique_ptr<SqliteFile> holder;
        std::error_code ec;
        // The error_code overload reports a path that cannot be examined as false instead of
        // throwing, as may happen for the case whose parent is a file.
        if (std::filesystem::exists(data / "prefs.sqlite3", ec)) {
            holder = std::make_unique<SqliteFile>(data / "prefs.sqlite3");
            // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take none
            // until the first statement.
            ASSERT_TRUE(holder->Exec("BEGIN IMMEDIATE"));
        }
        const GameProcess run = RunHeadless(data);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.logged), std::string::npos) << run.output;
    }
}

// A record stored as another kind of value is kept aside, and the player goes on from the save
// before, instead of starting over.
TEST(GameExitStatusTest, ARecordStoredAsABlobIsNotTakenForAFirstStart) {
    TempFolder folder;
    ASSERT_EQ(RunHeadless(folder.path()).status, 0);
    const auto first = StoredRecord(folder.path());
    ASSERT_TRUE(first);
    // Two empty keys would also compare equal at the end, so the first one must have content.
    ASSERT_FALSE(first->UserKey.empty());
    // The cast keeps the bytes and changes only the stored type. The temporary connection closes
    // at the end of this statement, before the game opens the store again.
    ASSERT_TRUE(SqliteFile(folder.path() / "prefs.sqlite3")
                    .Exec("UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = 'TobrelUserData'"));
    const GameProcess run = RunHeadless(folder.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("TobrelUserData is unreadable"), std::string::npos) << run.output;
    const auto after = StoredRecord(folder.path());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->UserKey, first->UserKey) << "the same player, not a new one";
    auto store = eng::SqlitePrefsStore::Open(folder.path() / "prefs.sqlite3");
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->ReadString(UserDataManager::kUserDataBackupKey).value.empty()) << "kept aside";
}

}  // namespace
