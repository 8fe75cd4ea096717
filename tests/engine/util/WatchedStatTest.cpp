/*
 * Compares WatchedStat with a plain stat made right after it, through a series of changes to a
 * file and the folders above it. The first look at a path sets up the watch, so a change made
 * afterwards has to show in the next answer. Both tests work on real files in a temporary folder
 * and rebuild them between rounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/util/WatchedStat.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What the watched answer must agree with: a plain stat made now.
void ExpectLikeStatNow(const std::string& path, const std::string& what) {
    struct stat watched {}, plain {};
    const bool found = eng::WatchedStat(path, watched);
    // A missing file is a valid outcome as long as both calls say so; there is nothing more to
    // compare then.
    ASSERT_EQ(found, ::stat(path.c_str(), &plain) == 0) << what;
    if (!found) return;
    // The inode tells a file that took another's place from the one that was there before, even at
    // equal size.
    EXPECT_EQ(watched.st_ino, plain.st_ino) << what;
    EXPECT_EQ(watched.st_size, plain.st_size) << what;
    EXPECT_EQ(watched.st_mtim.tv_sec, plain.st_mtim.tv_sec) << what;
    EXPECT_EQ(watched.st_mtim.tv_nsec, plain.st_mtim.tv_nsec) << what;
    EXPECT_EQ(watched.st_ctim.tv_nsec, plain.st_ctim.tv_nsec) << what;
}

// Each change is made after the file was looked at once (and so is watched); the next look
// must see it, however it was made.
TEST(WatchedStatTest, EveryWayAFileOrAFolderAboveItChangesIsSeen) {
    TempFolder temp;
    const fs::path top = temp.path() / "content";
    const fs::path folder = top / "templates";
    const fs::path file = folder / "Box.json";
    const auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    const auto freshFolders = [&] {
        fs::remove_all(top);
        fs::create_directories(folder);
        write(file, "{\"a\":1}");
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The rewrite keeps all 7 bytes of length, so size gives nothing away. Its time is moved one
    // second on, so the change shows even if both writes fall within one tick of the file clock.
    const std::vector<Case> cases = {
        {"unchanged", [] {}},
        {"rewritten to the same size", [&] {
             const auto written = fs::last_write_time(file);
             write(file, "{\"a\":2}");
             fs::last_write_time(file, written + std::chrono::seconds(1));
         }},
        {"grown", [&] { write(file, "{\"a\":10}"); }},
        {"removed", [&] { fs::remove(file); }},
        {"replaced by another file", [&] {
             write(folder / "Other.json", "{}");
             fs::rename(folder / "Other.json", file);
         }},
        {"its folder replaced", [&] {
             fs::rename(folder, top / "old");
             fs::create_directories(folder);
             write(file, "{\"a\":1}");
         }},
        {"a folder above replaced", [&] {
             fs::rename(top, temp.path() / "oldTop");
             fs::create_directories(folder);
             write(file, "{\"a\":1}");
         }},
    };
    for (const auto& c : cases) {
        // A folder cannot be renamed onto one that has contents, so a leftover oldTop is cleared
        // before each case, whatever their order.
        fs::remove_all(temp.path() / "oldTop");
        freshFolders();
        ExpectLikeStatNow(file.string(), "before");
        // This second look is made with the watch already in place and nothing changed.
        ExpectLikeStatNow(file.string(), "asked again");
        c.change();
        ExpectLikeStatNow(file.string(), c.what);
    }
}

// A folder the kernel stopped watching (it was removed) is watched again when it comes back, by
// whichever spelling of its path.
TEST(WatchedStatTest, AFolderMadeAgainIsWatchedAgain) {
    TempFolder temp;
    const fs::path folder = temp.path() / "tables";
    const std::string twice = (temp.path() / "tables").string() + "//Table.csv";  // one folder, two spellings
    const std::string once = (folder / "Table.csv").string();
    // The first round starts without the folder; the later two remove one that is being watched.
    for (int round = 0; round < 3; ++round) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(once) << "round " << round;
        ExpectLikeStatNow(once, "made again");
        ExpectLikeStatNow(twice, "made again, other spelling");
        // Checks that the new watch works: the file grows from 7 to 16 bytes, and an answer kept
        // from before would still say 7.
        std::ofstream(once, std::ios::app) << " and more";
        ExpectLikeStatNow(once, "written after it was made again");
        ExpectLikeStatNow(twice, "written after it was made again, other spelling");
    }
}

}  // namespace
