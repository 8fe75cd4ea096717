#include <gtest/gtest.h>

#include <fstream>

#include "core/Settings.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"

namespace {

std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& text) {
    const auto path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace

// A file that cannot be used is refused with its reason, and the shipped settings stay whole.
TEST(SettingsOverlayTest, AnUnusableFileIsRefusedAndTheShippedSettingsStay) {
    TempFolder folder;
    struct Case {
        const char* name;
        const char* text;  // null: no such file
        const char* reason;
    };
    const Case cases[] = {
        {"missing.json", nullptr, "cannot be read"},
        {"broken.json", "{\"servers\": {\"rank\": ", "not JSON"},
        {"list.json", "[{\"servers\": {}}]", "not one JSON object"},
        {"text.json", "\"servers\"", "not one JSON object"},
    };
    const nlohmann::json shipped = GameSettings();
    ASSERT_TRUE(shipped.contains("servers"));
    for (const Case& c : cases) {
        const std::string path = c.text ? WriteFile(folder, c.name, c.text) : (folder.path() / c.name).string();
        std::string why;
        EXPECT_FALSE(settings_overlay::Read(path, &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        eng::LogCapture log;
        EXPECT_FALSE(UseSettingsOverlay(path)) << c.name;
        EXPECT_EQ(log.Count(path), 1) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        EXPECT_EQ(GameSettings(), shipped) << c.name;
    }
}

// Only the keys the file holds are replaced: the servers' addresses move, their neighbours and
// every other section stay; a list or a text replaces what it falls on whole.
TEST(SettingsOverlayTest, APartialFileReplacesOnlyTheKeysItHolds) {
    TempFolder folder;
    const nlohmann::json base = nlohmann::json::parse(R"({
        "cipher": {"localSave": "k1", "league": "k3"},
        "servers": {"rank": {"serverType": 1, "testAddress": "http://a/", "gameCode": "tobrel"},
                    "league": {"host": "league.example", "portBattleNew": 9997, "portBattle3VS3": 9996}},
        "pages": {"terms": "https://t/", "list": [1, 2, 3]}
    })");
    const std::string path = WriteFile(folder, "servers.json", R"({
        "servers": {"rank": {"serverType": 0, "testAddress": "http://127.0.0.1:4000/"},
                    "league": {"host": "127.0.0.1", "portBattleNew": 4001, "extra": true}},
        "pages": {"list": [9], "terms": {"en": "x"}}
    })");
    std::string why;
    const auto overlay = settings_overlay::Read(path, &why);
    ASSERT_TRUE(overlay) << why;
    const nlohmann::json merged = settings_overlay::Apply(base, *overlay);
    EXPECT_EQ(merged, nlohmann::json::parse(R"({
        "cipher": {"localSave": "k1", "league": "k3"},
        "servers": {"rank": {"serverType": 0, "testAddress": "http://127.0.0.1:4000/", "gameCode": "tobrel"},
                    "league": {"host": "127.0.0.1", "portBattleNew": 4001, "portBattle3VS3": 9996, "extra": true}},
        "pages": {"terms": {"en": "x"}, "list": [9]}
    })"));
    // An empty object changes nothing.
    EXPECT_EQ(settings_overlay::Apply(base, nlohmann::json::object()), base);
}
