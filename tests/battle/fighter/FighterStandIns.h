/*
 * Answers a fighter's questions from plain fields and keeps many of its calls in lists and maps,
 * so a test can set the situation, run the fighter and compare what arrived. Nothing here draws a
 * display or carries out a skill. The types are components, so one scene object can hold them
 * together.
 */
#pragma once
// Recording stand-ins for what a battle fighter talks to: the match, the display, the arena, the
// player's progress and the skill pool.
#include <map>
#include <string>
#include <vector>

#include "battle/fighter/Character.h"
#include "battle/fighter/IFighterArena.h"
#include "battle/fighter/IFighterDisplay.h"
#include "battle/fighter/IFighterMatch.h"
#include "battle/ports/IFighterProgress.h"
#include "battle/fighter/IFighterSkills.h"
#include "battle/fighter/PlayCharacter.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace fakes {

// The state starts as play, because hits in another state such as endwait change nothing. Tests
// set the state and the mode flags directly.
struct RecordingMatch : eng::Component, IFighterMatch {
    GameState state = GameState::play;
    bool survival = false;
    bool team = false;
    std::vector<PlayCharacter*> fighters;
    std::vector<std::pair<PlayCharacter*, int>> knockOuts;
    std::vector<std::pair<int, bool>> hpUI;
    int shakes = 0;

    GameState GetGameState() const override { return state; }
    bool IsSurvivalMode() const override { return survival; }
    bool IsTeamBattleMode() const override { return team; }
    void SetHPUI(int t, bool reset) override { hpUI.emplace_back(t, reset); }
    void GameEnd(PlayCharacter* f, int t) override { knockOuts.emplace_back(f, t); }
    void AttackPlayer() override { ++shakes; }
    // Returns the first listed fighter that is not the asker, is on another side, is active and is
    // still alive, so list order decides between two candidates. Null when nobody qualifies, for
    // instance when the one opponent is switched off.
    Character* GetEnemy(Character* fighter, int t) override {
        for (PlayCharacter* f : fighters)
            if (f != fighter && f->GetTeam() != t && f->gameObject().activeInHierarchy() && !f->IsDie()) return f;
        return nullptr;
    }
};

struct RecordingDisplay : eng::Component, IFighterDisplay {
    struct Damage {
        int team;
        float damage;
        eng::Vec3 at;
    };
    // Keyed by side and place within the side, and holds the last value sent, in percent: 90 of
    // 100 HP arrives as 90.
    std::map<std::pair<int, int>, float> hpBar;
    std::map<std::pair<int, int>, bool> barShown;
    std::vector<Damage> damages;
    // Unlike the bars this keeps the whole sequence, so a test can check the first fill, 1, as
    // well as the last, 0.
    std::vector<float> coolFill;
    int linked = 0;
    std::vector<int> unlinked;

    void SetCharacterHPUI(int t, int i, float p) override { hpBar[{t, i}] = p; }
    void SetCharacterHPUIPos(int, int, eng::Vec3) override {}
    void ShowCharacterHPUI(int t, int i, bool show, const std::string&) override { barShown[{t, i}] = show; }
    void SetDamageUI(int t, float d, eng::Vec3 at) override { damages.push_back({t, d, at}); }
    void SetSkillCoolTime(int, int, float fill) override { coolFill.push_back(fill); }
    // Hands out 0, 1, 2 and so on; an index is not used again after it is unlinked.
    int LinkBattleModeSkill(int, int, int, int) override { return linked++; }
    void UnlinkBattleModeSkill(int index) override { unlinked.push_back(index); }
};

// The getters read the fields at the time of the call, so a test may move the limits while
// fighters are in play.
struct TestArena : eng::Component, IFighterArena {
    float top = 10, bottom = 0, left = -5, right = 5;  // the inner faces of the walls
    float GetTopPosition() const override { return top; }
    float GetBottomPosition() const override { return bottom; }
    float GetLeftPosition() const override { return left; }
    float GetRightPosition() const override { return right; }
};

struct TestProgress : eng::Component, IFighterProgress {
    // The defaults describe a player past the tutorial, which keeps its special rules out of the
    // other tests.
    bool tutorialRunning = false;
    bool tutorialFinished = true;
    std::map<DailyMissionType, int> missions;
    std::map<AchieveType, int> achievements;

    bool IsTutorialState() const override { return tutorialRunning; }
    bool GetTutorialFinish() const override { return tutorialFinished; }
    // Counts add up, starting from 0 for a type not seen before.
    void UpdateDailyMissionRecord(DailyMissionType t, int n) override { missions[t] += n; }
    void UpdateAchievementRecord(AchieveType t, int n) override { achievements[t] += n; }
};

// Skill kinds by numbers only: instances are plain objects, pooled per kind, started by nothing.
struct FakeSkills : eng::Component, IFighterSkills {
    // A kind has to be entered here to be usable: otherwise the pool gives no numbers, no object
    // and no hit.
    std::map<SkillType, Numbers> numbers;
    std::map<SkillType, std::vector<eng::GameObject*>> pool;
    std::vector<eng::GameObject*> live;
    // Entries stay when an object goes back to the pool, so IsSkillItem still recognises an idle
    // one.
    std::map<eng::GameObject*, SkillType> kindOf;
    int returns = 0;
    std::vector<std::pair<SkillType, Character*>> runs;

    bool GetSkillNumbers(SkillType kind, int, Numbers& out) const override {
        auto it = numbers.find(kind);
        if (it == numbers.end()) return false;
        out = it->second;
        return true;
    }
    eng::GameObject* CreateSkillItem(SkillType kind) override;
    void ReturnSkillItem(eng::GameObject* item) override;
    void RunSkill(eng::GameObject*, SkillType kind, int, PlayCharacter&, Character* target) override {
        runs.emplace_back(kind, target);
    }
    // The object goes back within the call, so live and returns can be checked without stepping
    // frames.
    void DestroyLater(eng::GameObject* item) override { ReturnSkillItem(item); }
    void SetMoveEffect(eng::GameObject*, eng::Vec3) override {}
    bool GetSkillHit(eng::GameObject* item, int, Hit& out) const override;
    bool IsSkillItem(const eng::GameObject* object) const override {
        for (auto& [g, k] : kindOf)
            if (g == object) return true;
        return false;
    }
};

}  // namespace fakes
