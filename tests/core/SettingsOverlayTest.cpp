#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "core/Settings.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"

namespace {

std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& text) {
    const auto path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// An object holding an object ... levels deep, with a string whose brackets do not count.
std::string Nested(int levels) {
    std::string text;
    for (int i = 1; i < levels; ++i) text += "{\"a\":";
    text += "{\"b\": \"[[[{{{\"}";
    text.append(static_cast<size_t>(levels - 1), '}');
    return text;
}

}  // namespace

// A file that cannot be used is refused with its reason, and the shipped settings stay whole.
TEST(SettingsOverlayTest, AnUnusableFileIsRefusedAndTheShippedSettingsStay) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no such file
        const char* reason;
    };
    const Case cases[] = {
        {"missing.json", std::nullopt, "cannot be read"},
        {"broken.json", "{\"servers\": {\"rank\": ", "not JSON"},
        {"list.json", "[{\"servers\": {}}]", "not one JSON object"},
        {"text.json", "\"servers\"", "not one JSON object"},
        // Merging walks the file level by level: far too deep a file is refused before that.
        {"deep.json", Nested(200000), "nests deeper than 64 levels"},
        {"deep65.json", Nested(65), "nests deeper than 64 levels"},
    };
    const nlohmann::json shipped = GameSettings();
    ASSERT_TRUE(shipped.contains("servers"));
    for (const Case& c : cases) {
        const std::string path = c.text ? WriteFile(folder, c.name, *c.text) : (folder.path() / c.name).string();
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

// The deepest file the game takes is as deep as its templates may nest.
TEST(SettingsOverlayTest, AFileSixtyFourLevelsDeepIsLaidOver) {
    TempFolder folder;
    std::string why;
    const auto overlay = settings_overlay::Read(WriteFile(folder, "deep64.json", Nested(64)), &why);
    ASSERT_TRUE(overlay) << why;
    const nlohmann::json* node = &*overlay;
    for (int i = 1; i < 64; ++i) node = &node->at("a");
    EXPECT_EQ(node->at("b"), "[[[{{{");
}
