/*
 * Runs a single match from fighter lists written in JSON. Load fills the mode and both lists;
 * Start loads the user data and then the tables, whose callback leads to StartTestMatch. That
 * method has BuildMatch turn the lists into a GameMatchInfo, which goes to GamePlayManager.
 * Mission and achievement counts are not dropped in a test match but passed on to UserDataManager.
 */
#include "battle/testscene/PlayTestGameManager.h"

#include <nlohmann/json.hpp>

#include "battle/effects/EffectManager.h"
#include "battle/match/GamePlayManager.h"
#include "battle/fighter/PlayCharacter.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"

namespace {

// A test entry has no weapon number, so the character's number serves for both: character 3 gets
// weapon 3. Without withAI the entry's aiLv is ignored and 0 is used.
GamePlayCharacterInfo FromTest(const TestPlayCharacterInfo& t, bool withAI) {
    GamePlayCharacterInfo c;
    c.characterNo = t.characterNo;
    c.lv = t.Lv;
    c.weaponNo = t.characterNo;
    c.weaponLv = t.WeaponLv;
    c.skillNo = t.Skill;
    c.skillLv = t.SkillLv;
    c.aiLv = withAI ? t.aiLv : 0;
    return c;
}

// A missing key or a value that is not an array gives an empty list, which StartTestMatch later
// refuses. Entries that are not objects are skipped, so later ones move up an index. An absent Lv
// or WeaponLv reads as 1 here, not as the struct's 0.
std::vector<TestPlayCharacterInfo> ReadList(const nlohmann::json& values, const char* key) {
    std::vector<TestPlayCharacterInfo> list;
    auto it = values.find(key);
    if (it == values.end() || !it->is_array()) return list;
    for (const auto& e : *it) {
        if (!e.is_object()) continue;
        TestPlayCharacterInfo t;
        t.characterNo = e.value("characterNo", 0);
        t.Lv = e.value("Lv", 1);
        t.WeaponLv = e.value("WeaponLv", 1);
        t.Skill = e.value("Skill", 0);
        t.SkillLv = e.value("SkillLv", 0);
        t.aiLv = e.value("aiLv", 0);
        list.push_back(t);
    }
    return list;
}

}  // namespace

// The modes accepted here are those BuildMatch has a case for. A new mode needs both, or the match
// would be built with no teams.
bool PlayTestGameManager::IsSupportedMode(GameMode mode) {
    return mode == GameMode::Mode_Battle || mode == GameMode::Mode_1on1 || mode == GameMode::Mode_TagMatch ||
           mode == GameMode::Mode_Battle3VS3 || mode == GameMode::Mode_BattleSurvival;
}

void PlayTestGameManager::Load(const nlohmann::json& values) {
    if (!values.is_object()) return;
    const int mode = values.value("testGameMode", static_cast<int>(testGameMode));
    // Checked before the cast, so a number outside the range leaves the mode as it was. One inside
    // it may still be a mode that IsSupportedMode turns down.
    if (mode >= 0 && mode <= static_cast<int>(GameMode::Mode_BattleSurvival)) testGameMode = static_cast<GameMode>(mode);
    winCount = values.value("winCount", winCount);
    aiBothSides = values.value("aiBothSides", aiBothSides);
    // Unlike the values above, a missing list does not keep its old content but becomes empty.
    blueCharacterList = ReadList(values, "blueCharacterList");
    redCharacterList = ReadList(values, "redCharacterList");
}

void PlayTestGameManager::Start() {
    UserDataManager::instance()->Load();
    EffectManager::instance()->InitEffect();
    // The callback may run after this component is gone, so it holds a weak reference and then
    // does nothing.
    eng::WeakRef<PlayTestGameManager> self(this);
    TableManager::instance()->LoadGameTable([self] {
        if (PlayTestGameManager* m = self.get()) m->StartTestMatch();
    });
}

std::shared_ptr<GameMatchInfo> PlayTestGameManager::BuildMatch() const {
    auto info = std::make_shared<GameMatchInfo>();
    info->gameMode = testGameMode;
    // With either side empty the result carries the mode alone; past this line index 0 exists on
    // both sides.
    if (blueCharacterList.empty() || redCharacterList.empty()) return info;
    switch (testGameMode) {
        case GameMode::Mode_Battle:
        case GameMode::Mode_1on1:
            // One fighter a side: further entries in the lists are ignored. Only red keeps its
            // aiLv, and AIEnemy is true for Mode_Battle but false for Mode_1on1.
            info->winCount = winCount;
            info->AIEnemy = testGameMode == GameMode::Mode_Battle;
            info->characterListBlue.push_back({FromTest(blueCharacterList[0], false)});
            info->characterListRed.push_back({FromTest(redCharacterList[0], true)});
            break;
        // The whole list becomes one team here: three blue entries give one team of three. In the
        // 3VS3 and survival case the same three give three teams of one.
        case GameMode::Mode_TagMatch: {
            info->AIEnemy = true;
            GameMatchInfo::Team blue, red;
            for (const auto& t : blueCharacterList) blue.push_back(FromTest(t, false));
            for (const auto& t : redCharacterList) red.push_back(FromTest(t, false));
            info->characterListBlue.push_back(blue);
            info->characterListRed.push_back(red);
            break;
        }
        case GameMode::Mode_Battle3VS3:
        case GameMode::Mode_BattleSurvival:
            info->AIEnemy = true;
            // Fixed at 1, whatever winCount the scene gives.
            info->winCount = 1;
            for (const auto& t : blueCharacterList) info->characterListBlue.push_back({FromTest(t, false)});
            for (const auto& t : redCharacterList) info->characterListRed.push_back({FromTest(t, false)});
            break;
        default:
            break;
    }
    return info;
}

void PlayTestGameManager::StartTestMatch() {
    if (started_) return;
    if (!IsSupportedMode(testGameMode) || blueCharacterList.empty() || redCharacterList.empty()) {
        eng::Log::Error("PlayTestGameManager: the scene cannot set up this match");
        return;
    }
    // Set only after the checks, so a refused start can be tried again once the mode or the lists
    // are filled in.
    started_ = true;
    GamePlayManager* match = GamePlayManager::instance();
    match->SetPlayTestMode();
    match->gameObject().root()->SetActive(true);
    match->InitPlay(BuildMatch());
    // HandToAI dereferences the match info, so it has to follow InitPlay, which receives it. It
    // comes before PlayStart so that the fighters have their final set-up when play begins.
    if (aiBothSides) HandToAI();
    match->PlayStart();
}

void PlayTestGameManager::HandToAI() {
    GamePlayManager* match = GamePlayManager::instance();
    const GameMatchInfo& info = *match->matchInfoPtr();
    // Fighter i is set up again from team i. Both sizes bound the loop: with two enabled fighters
    // and one team, only index 0 is touched.
    for (size_t i = 0; i < match->blueEnabled().size() && i < info.characterListBlue.size(); ++i)
        match->blueEnabled()[i]->SetInitInfo(0, static_cast<int>(i), info.characterListBlue[i], true);
    // BuildMatch leaves AIEnemy false in Mode_1on1 alone, so only there does the red side have to
    // be handed over too.
    if (testGameMode != GameMode::Mode_1on1) return;
    for (size_t i = 0; i < match->redEnabled().size() && i < info.characterListRed.size(); ++i)
        match->redEnabled()[i]->SetInitInfo(1, static_cast<int>(i), info.characterListRed[i], true);
}

void PlayTestGameManager::SendCustomEvent(const std::string& name) { eng::Log::Info("PlayTestGameManager: " + name); }

void PlayTestGameManager::UpdateDailyMissionRecord(DailyMissionType type, int count) {
    UserDataManager::instance()->UpdateDailyMissionRecord(type, count);
}

void PlayTestGameManager::UpdateAchievementRecord(AchieveType type, int count) {
    UserDataManager::instance()->UpdateAchievementRecord(type, count);
}
