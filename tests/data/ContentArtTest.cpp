// Every picture and sound the content and the code name must have a file: a missing one would
// show as a labelled placeholder or play as silence. The test gathers the names from the
// templates and screens (sprite and sound keys of components), the tables' icon, goods and voice
// columns, and the few names the code builds, and lists the ones with no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/tables/CSVReader.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/SpriteFiles.h"
#include "engine/scene/Templates.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Keys of component values that hold sound clips ("name" or {"name": ..., "length": ...}).
const std::set<std::string> kSoundKeys = {"BGSound", "BattleBGSound", "GameStart", "ButtonClick", "ButtonClick2",
                                          "ActiveSND", "HitSND", "PlayerJumpSND", "PlayerWallSND", "StartCountSND",
                                          "NjumpClips", "sound", "goldSound", "gemSound", "rankPointSound",
                                          "WinSND", "LoseSND", "OpenSND", "RevealSND"};
// Components whose "clip" is a sound (elsewhere "clip" names an animation clip).
const std::set<std::string> kSoundClipComponents = {"AudioSource", "SoundActive"};

void AddClip(const nlohmann::json& v, Names& out) {
    if (v.is_string() && !v.get<std::string>().empty()) out.insert(v.get<std::string>());
    if (v.is_object() && v.contains("name")) AddClip(v["name"], out);
    if (v.is_array())
        for (const auto& e : v) AddClip(e, out);
}

void AddSprite(const nlohmann::json& v, Names& out) {
    if (v.is_string() && !v.get<std::string>().empty()) out.insert(v.get<std::string>());
    if (v.is_array())
        for (const auto& e : v) AddSprite(e, out);
}

void Walk(const nlohmann::json& j, Names& sprites, Names& sounds) {
    if (j.is_array()) {
        for (const auto& e : j) Walk(e, sprites, sounds);
        return;
    }
    if (!j.is_object()) return;
    const std::string type = j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : "";
    for (const auto& [key, v] : j.items()) {
        if (key == "sprite" || key == "Sprites" || key == "gemIcon" || key == "goldIcon") AddSprite(v, sprites);
        else if (kSoundKeys.contains(key) || (key == "clip" && kSoundClipComponents.contains(type))) AddClip(v, sounds);
        else Walk(v, sprites, sounds);
    }
}

void AddColumn(const std::string& table, const std::string& column, Names& out) {
    const auto rows = CSVReader::ReadFile("Table/" + table);
    ASSERT_TRUE(rows) << table;
    for (const auto& row : *rows)
        if (const CSVValue* v = row.Find(column); v && !v->AsText().empty()) out.insert(v->AsText());
}

struct Referenced {
    Names sprites, sounds;
};

Referenced Gather() {
    Referenced r;
    for (const char* folder : {"templates", "screens"}) {
        for (const auto& e : fs::recursive_directory_iterator(eng::ContentPath(folder))) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const auto j = nlohmann::json::parse(in, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << e.path();
            Walk(j, r.sprites, r.sounds);
        }
    }
    AddColumn("Table_CharacterCommon", "UI", r.sprites);
    AddColumn("Table_WeaponList", "UI", r.sprites);
    AddColumn("Table_SkillList", "UI", r.sprites);
    AddColumn("Table_CharacterCommon", "Sound", r.sounds);
    // Goods models show the picture of their own name.
    for (const char* table : {"Table_ChestList", "Table_ChestRewardList", "Table_ChestShopProductList",
                              "Table_DailyMissionList", "Table_RotationAdRewardList", "Table_TagMatchRewardList"})
        AddColumn(table, "Goods", r.sprites);
    AddColumn("Table_WorldTourList", "RewardGoods", r.sprites);
    // Names the code builds: the card goods of a chest drawn at a match's end.
    for (const char* kind : {"Character", "Skill", "Weapon"}) r.sprites.insert(std::string("Goods_Card_") + kind + "_01");
    return r;
}

std::string Join(const Names& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

TEST(ContentArt, EveryNamedPictureHasAFile) {
    const Referenced r = Gather();
    EXPECT_GT(r.sprites.size(), 60u);  // the gathering found the content at all
    Names missing;
    for (const auto& name : r.sprites)
        if (eng::SpriteFiles::PathOf(name).empty()) missing.insert(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures have no content/sprites/NAME.png or .svg: "
                                 << Join(missing);
}

TEST(ContentArt, EveryNamedSoundHasAFile) {
    const Referenced r = Gather();
    EXPECT_GT(r.sounds.size(), 40u);
    Names missing;
    for (const auto& name : r.sounds)
        if (eng::SoundFilePath(name).empty()) missing.insert(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " sounds have no content/sounds/NAME.wav or .ogg: "
                                 << Join(missing);
}

// The other way round: a sound file nothing names is never heard.
TEST(ContentArt, EverySoundFileIsNamed) {
    const Referenced r = Gather();
    Names unused;
    for (const auto& e : fs::directory_iterator(eng::ContentPath("sounds"))) {
        const auto ext = e.path().extension();
        if ((ext == ".wav" || ext == ".ogg") && !r.sounds.contains(e.path().stem().string()))
            unused.insert(e.path().filename().string());
    }
    EXPECT_TRUE(unused.empty()) << unused.size() << " files of content/sounds/ are named by no content or code: "
                                << Join(unused);
}

TEST(ContentArt, SliceBordersNamePicturesAndFitInsideThem) {
    std::ifstream in(eng::ContentPath("sprites/slices.json"));
    ASSERT_TRUE(in);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.is_object());
    for (const auto& [name, v] : j.items()) {
        const auto size = eng::SpriteFiles::PixelSize(name);
        const auto border = eng::SpriteFiles::Slice(name);
        ASSERT_TRUE(size && border) << name;
        EXPECT_LE(border->left + border->right, size->x) << name;
        EXPECT_LE(border->top + border->bottom, size->y) << name;  // equal: stretches one way only
    }
}

}  // namespace
