#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Templates.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// While set, every read of this program gives at most this many bytes, as a network file system
// or a signal may: a reader must keep reading until a read gives none.
size_t g_readAtMost = 0;
}  // namespace

// This program's read: the system's own, cut short while a test asks for it.
extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    if (g_readAtMost > 0 && count > g_readAtMost) count = g_readAtMost;
    return ::syscall(SYS_read, fd, buffer, count);
}

TEST(ContentReadTest, AFileReadInShortPiecesReadsWhole) {
    TempFolder folder;
    const std::string name = "templates/a/Long.json";
    nlohmann::json tree = {{"name", "Long"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 200; ++i) tree["children"].push_back({{"name", "Part" + std::to_string(i)}});
    const std::string text = tree.dump();
    fs::create_directories((folder.path() / name).parent_path());
    std::ofstream(folder.path() / name, std::ios::binary) << text;
    const char* given = std::getenv("TOBREL_CONTENT_DIR");
    const std::string previous = given ? given : "";
    setenv("TOBREL_CONTENT_DIR", folder.path().c_str(), 1);

    for (const size_t atMost : {size_t{0}, size_t{1}, size_t{7}, text.size() - 1}) {
        SCOPED_TRACE(atMost);
        g_readAtMost = atMost;
        bool ok = false;
        const nlohmann::json read = eng::LoadContentJson(name, &ok);
        g_readAtMost = 0;
        EXPECT_TRUE(ok);
        EXPECT_TRUE(read == tree);  // not printed: it is long
    }
    if (previous.empty()) unsetenv("TOBREL_CONTENT_DIR");
    else setenv("TOBREL_CONTENT_DIR", previous.c_str(), 1);
}
