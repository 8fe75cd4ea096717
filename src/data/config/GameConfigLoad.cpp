// GameConfig's set-up values from JSON. The file is our own content, but a wrong entry is still
// only logged and left out: the game starts on the values that are right.
#include <nlohmann/json.hpp>

#include <cstdint>

#include "data/config/GameConfig.h"
#include "engine/util/Log.h"

namespace {

using json = nlohmann::json;

void Bad(const std::string& what) { eng::Log::Error("GameConfig: bad value for " + what); }

// A missing key is silent, while a wrong value is logged; both leave out as it was, so the
// caller's start value survives.
void ReadInt(const json& j, const char* key, int& out) {
    if (!j.contains(key)) return;
    const json& v = j[key];
    // The type is tested first because get would throw on a text. Reading as long long lets the
    // range test see 3000000000 and refuse it before it is narrowed; 5.0 is refused too, being a
    // float in JSON.
    if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
        out = v.get<int>();
    else
        Bad(key);
}

// Only true and false are taken; the numbers 1 and 0 are logged as bad.
void ReadBool(const json& j, const char* key, bool& out) {
    if (!j.contains(key)) return;
    if (j[key].is_boolean())
        out = j[key].get<bool>();
    else
        Bad(key);
}

void ReadText(const json& j, const char* key, std::string& out) {
    if (!j.contains(key)) return;
    if (j[key].is_string())
        out = j[key].get<std::string>();
    else
        Bad(key);
}

// Unlike the plain readers, this one treats a missing key as a refusal, so a list element without
// its mode or type is left out. The number is checked before the cast, and out changes only on
// success.
template <class E>
bool ReadEnum(const json& j, const char* key, E& out, bool (*valid)(int)) {
    int n = static_cast<int>(out);
    if (!j.contains(key) || !j[key].is_number_integer()) return false;
    ReadInt(j, key, n);
    if (!valid(n)) return false;
    out = static_cast<E>(n);
    return true;
}

bool ValidMode(int n) { return n >= 0 && n <= 6; }
bool ValidDetail(int n) { return n >= 0 && n <= 10; }
// The accepted numbers have gaps: 5 to 10 and 13 to 20 are refused, so a new item type has to be
// added here before the file can use it.
bool ValidItemType(int n) { return (n >= 1 && n <= 4) || n == 11 || n == 12 || n == 21; }

// Reads each element of a list with the reader; elements it refuses are logged and left out.
template <class T, class F>
void ReadList(const json& j, const char* key, std::vector<T>& out, F read) {
    // A missing key or a value that is no array keeps the present list. An array replaces it
    // completely, so an empty one empties it.
    if (!j.contains(key)) return;
    if (!j[key].is_array()) return Bad(key);
    out.clear();
    for (const json& e : j[key]) {
        // Each element starts from the type's defaults, and a refused one is dropped whole,
        // including fields already read.
        T item;
        if (e.is_object() && read(e, item))
            out.push_back(std::move(item));
        else
            Bad(key);
    }
}

// Never refuses: a bad field is logged and keeps its default, and the chest stays in the list.
bool ReadChest(const json& e, GameConfig::GameRewardChestInfo& c) {
    ReadInt(e, "chestNo", c.chestNo);
    ReadInt(e, "chestAmount", c.chestAmount);
    ReadText(e, "chestGoods", c.chestGoods);
    return true;
}

// A template because the two reward types share these field names but no base type.
template <class R>
void ReadRewardBody(const json& e, R& r) {
    ReadInt(e, "rewardGold", r.rewardGold);
    ReadInt(e, "giveImmediatlyProb", r.giveImmediatlyProb);
    ReadInt(e, "rewardAmountMultiply", r.rewardAmountMultiply);
    ReadList(e, "chestInfo", r.chestInfo, ReadChest);
}

bool ReadReward(const json& e, GameConfig::GameRewardInfo& r) {
    ReadRewardBody(e, r);
    return ReadEnum(e, "gameMode", r.gameMode, ValidMode);
}

// There is no mode to check, as the position in the list is the finishing place. An element left
// out by ReadList therefore moves the later ones up: without the second, the third place's reward
// goes to rank 2.
bool ReadSurvivalReward(const json& e, GameConfig::GameRewardSurvivalModeInfo& r) {
    ReadRewardBody(e, r);
    return true;
}

// Checks against the wider detail range, because the tag match keeps its entries by team size
// under numbers above the plain modes.
bool ReadRankScore(const json& e, GameConfig::GameRankScoreInfo& r) {
    ReadInt(e, "score", r.score);
    return ReadEnum(e, "gameMode", r.gameMode, ValidDetail);
}

// Rows keep the order of the file and are not sorted, which GetBattleModeSeasonReward depends on.
bool ReadSeasonReward(const json& e, GameConfig::GameBattleModeRankReward& r) {
    ReadInt(e, "rank", r.rank);
    ReadInt(e, "rewardGem", r.rewardGem);
    return true;
}

bool ReadItem(const json& e, GameConfig::RewardItemInfo& r) {
    ReadInt(e, "itemNo", r.itemNo);
    ReadInt(e, "amount", r.amount);
    return ReadEnum(e, "type", r.type, ValidItemType);
}

bool ReadStarter(const json& e, GameConfig::StarterPackReward& r) {
    // The contains test has to come before the indexing, since a const json object must not be
    // indexed with a key it lacks.
    return ReadEnum(e, "gameMode", r.gameMode, ValidMode) && e.contains("reward") && e["reward"].is_object() &&
           ReadItem(e["reward"], r.reward);
}

}  // namespace

void GameConfig::Load(const nlohmann::json& values) {
    // Returns before setUp_ is set, so after unusable template values OnCreate still reads the
    // content file.
    if (!values.is_object()) {
        eng::Log::Error("GameConfig: set-up values are not an object");
        return;
    }
    // Set even if single entries below turn out bad; those keep their start values and are not
    // filled from the content file.
    setUp_ = true;
    ReadList(values, "GameBasicRewardInfoWin", GameBasicRewardInfoWin, ReadReward);
    ReadList(values, "GameBasicRewardInfoLose", GameBasicRewardInfoLose, ReadReward);
    ReadList(values, "GameRewardSurvivalMode", GameRewardSurvivalMode, ReadSurvivalReward);
    ReadInt(values, "ChestRefreshTime", ChestRefreshTime);
    ReadInt(values, "CardRefreshTime", CardRefreshTime);
    ReadInt(values, "CardSlotAmount", CardSlotAmount);
    ReadInt(values, "CardRefershGemAmount", CardRefershGemAmount);
    ReadInt(values, "TagMatchRefreshTime", TagMatchRefreshTime);
    ReadInt(values, "TutorialRewardGold", TutorialRewardGold);
    ReadInt(values, "TutorialRewardGem", TutorialRewardGem);
    ReadInt(values, "EnemySkillSelectProb", EnemySkillSelectProb);
    ReadInt(values, "ReviveNeedGem", ReviveNeedGem);
    // Replaces the whole list, so rank points set earlier through SetRankScore are lost when the
    // key is present.
    ReadList(values, "RankScoreInfo", RankScoreInfo, ReadRankScore);
    ReadInt(values, "MaxRankPage", MaxRankPage);
    ReadBool(values, "UseGifShare", UseGifShare);
    ReadInt(values, "TrainingDoubleTime", TrainingDoubleTime);
    ReadInt(values, "TrainingAdsRewardGold", TrainingAdsRewardGold);
    ReadInt(values, "TrainingAdsRewardGem", TrainingAdsRewardGem);
    ReadInt(values, "BattleModeUnlockWorldTourNo", BattleModeUnlockWorldTourNo);
    ReadInt(values, "BattleModeHPBonusRatio", BattleModeHPBonusRatio);
    ReadInt(values, "BattleModeHPBonusTime", BattleModeHPBonusTime);
    ReadList(values, "BattleModeSeasonReward", BattleModeSeasonReward, ReadSeasonReward);
    ReadList(values, "starterReward", starterReward, ReadStarter);
    // Without the key the optional stays as it was. An object without a "reward" list still sets
    // it, with an empty list, so having a value does not mean having items.
    if (values.contains("starterRewardClearAll")) {
        const json& all = values["starterRewardClearAll"];
        StarterPackRewardClearAll clearAll;
        if (all.is_object()) ReadList(all, "reward", clearAll.reward, ReadItem);
        if (all.is_object()) starterRewardClearAll = std::move(clearAll); else Bad("starterRewardClearAll");
    }
}
