// A headless test match plays from memory with no window, no network and no saved file: the
// dynamic loader need not map the window, network, cipher or preferences-file libraries for it.
// A run that keeps its data does load the modules that read and store it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace {

// The run's output with the loader's account of every file it maps (glibc's LD_DEBUG=files).
std::string RunWithLoaderLog(const std::string& args, const TempFolder& folder) {
    const std::string cmd = "LD_DEBUG=files TOBREL_DATA_DIR='" + (folder.path() / "data").string() + "' '" TOBREL_APP_PATH
                            "' " + args + " --settings '" TOBREL_OFFLINE_SETTINGS "' 2>&1";
    std::string output;
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return output;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), out)) output += buf.data();
    pclose(out);
    return output;
}

bool Maps(const std::string& log, const std::string& library) {
    return log.find("file=" + library) != std::string::npos || log.find("/" + library) != std::string::npos;
}

}  // namespace

TEST(HeadlessMatchLibrariesTest, AMatchMapsNoneOfTheModulesNorTheirLibraries) {
    TempFolder folder;
    const std::string log = RunWithLoaderLog("--headless --match 1on1 --seed 7", folder);
    ASSERT_NE(log.find("result: mode=1on1 code="), std::string::npos) << log;
    ASSERT_TRUE(Maps(log, "libc.so")) << "the loader's log is missing: " << log.substr(0, 400);
    for (const char* library : {"libtobrel_media", "libtobrel_net", "libtobrel_crypto", "libtobrel_store", "libSDL2",
                                "libcurl", "libcrypto", "libsqlite3"})
        EXPECT_FALSE(Maps(log, library)) << library;
}

TEST(HeadlessMatchLibrariesTest, ARunThatKeepsItsDataLoadsTheStoreAndTheCipher) {
    TempFolder folder;
    const std::string log = RunWithLoaderLog("--headless --frames 2", folder);
    EXPECT_TRUE(Maps(log, "libtobrel_store.so")) << log.substr(0, 400);
    EXPECT_TRUE(Maps(log, "libtobrel_crypto.so"));
    EXPECT_TRUE(Maps(log, "libsqlite3"));
}
