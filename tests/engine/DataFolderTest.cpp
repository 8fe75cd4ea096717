/*
 * Checks where the game keeps its data and which document names it accepts, by setting environment
 * variables around each call. The variables belong to the process, so a scoped helper restores
 * them before the next case or test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/store/DataFolder.h"

namespace {

// Sets or clears an environment variable for the scope, then restores it.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, and the destructor reads it again, so the name must outlive this
    // object; the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsTheGameVariableThenXdgThenHome) {
    struct Case {
        std::optional<std::string> game, xdg;
        std::string expected;
    };
    // The game's own variable is used as it stands, while the XDG folder gets /tobrel added. A
    // relative XDG path is passed over in favour of the home folder.
    const Case cases[] = {
        {"/srv/tobrel-data", "/xdg", "/srv/tobrel-data"},
        {"", "/xdg", "/xdg/tobrel"},
        {std::nullopt, "/xdg", "/xdg/tobrel"},
        {std::nullopt, "relative/xdg", "/home/p/.local/share/tobrel"},
        {std::nullopt, std::nullopt, "/home/p/.local/share/tobrel"},
    };
    EnvVar home("HOME", "/home/p");
    for (const Case& c : cases) {
        EnvVar game("TOBREL_DATA_DIR", c.game), xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(eng::DataFolder(), c.expected);
        EXPECT_EQ(eng::PrefsFile(), std::filesystem::path(c.expected) / "prefs.sqlite3");
        EXPECT_EQ(eng::DocumentsFolder().parent_path(), c.expected);
    }
}

TEST(DataFolderTest, DocumentNamesArePlainFileNamesOnly) {
    EnvVar game("TOBREL_DATA_DIR", "/data");
    EXPECT_EQ(eng::DocumentPath("bannerinfo3.txt"), eng::DocumentsFolder() / "bannerinfo3.txt");
    EXPECT_EQ(eng::DocumentPath("banner 1.png"), eng::DocumentsFolder() / "banner 1.png");
    // The explicit length of 5 keeps the zero byte and the x after it in the name.
    const std::string_view bad[] = {"", ".", "..", "../prefs.sqlite3", "a/b", "/etc/passwd",
                                    "a\\b", "line\nbreak", std::string_view("nul\0x", 5)};
    for (std::string_view name : bad) EXPECT_FALSE(eng::DocumentPath(name)) << name;
    // One more than the 255 bytes that common Linux file systems allow in a file name.
    EXPECT_FALSE(eng::DocumentPath(std::string(256, 'a')));
}

}  // namespace
