#pragma once
// The fighter of a match. One fighter slot carries a relay list of models (one character after
// the other); it is set up from the match set-up, placed and released each round, bounces off
// walls and ground with a short contact lock, stays inside the arena, swings its weapon (each
// attack id lands at most one hit), takes damage, is knocked out, and starts its skill.
#include <map>
#include <string>
#include <vector>

#include "battle/fighter/Character.h"
#include "battle/fighter/GamePlayCharacterInfo.h"
#include "battle/fighter/IFighterArena.h"
#include "battle/fighter/IFighterDisplay.h"
#include "battle/fighter/IFighterMatch.h"
#include "battle/ports/IFighterProgress.h"
#include "battle/fighter/IFighterSkills.h"
#include "battle/match/SceneLink.h"
#include "battle/skills/SkillType.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentCache.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

class Weapon;
namespace eng {
class Animation;
class AudioSource;
}

class PlayCharacter : public Character {
public:
    // Read by the match controller.
    int GetCurrentCharacterNo() const;
    float CurrentHP() const { return currentHP; }
    float InitHP() const { return initHP; }
    float BonusHP() const { return bonusHP; }
    float CurrentHPRatio() const { return currentHP / initHP * 100.0f; }
    bool IsDie() const { return isDie; }
    int playerIndexInSide() const { return playerIndex; }

    // Match set-up, rounds and relay.
    void SetInitInfo(int team, int index, const std::vector<GamePlayCharacterInfo>& list, bool ai);
    void LinkSkillUI();
    void SetReady(eng::Vec3 position, bool resetHP);
    void SetStart(float startSpeed);
    bool ReadyNextCharacter();
    int GetUseCharacterCount() const { return currentCharacterIndex; }
    int GetTotalCharacterCount() const { return static_cast<int>(characterList.size()); }
    void SetHP(float ratio);
    void AddBonusHP(float percent);
    void AddHP(float percent);
    void GameEnd();
    void Clear();

    // The combat interface of the fighter base.
    void OnContact(const eng::Collision& contact) override;
    void PlayJumpAnim(int dir) override;
    bool CheckAttackAvailable(int attackCount) override;
    void AttackPlayer(const PlayAttackInfo& info) override;
    void AttackFinish() override;
    int AllocAttackCount() override;
    bool IsAttackEnable() override;
    void Attack() override;
    bool IsSkillEanble() override;
    void UseSkill() override;
    void Attacked(Character* attacker, float damage, const PlayHitInfo& hitInfo) override;

    // Skills and the hooks they use.
    void UseSkill(SkillType type, int lv);
    void SkillApply(eng::GameObject* skill, eng::GameObject* hit);
    void SetPause(float time);
    void SetForce(eng::Vec2 force);
    void GameEndReady();
    void DamageImpact(float time);
    void WeaponAddForce(float power, eng::Vec2 direction);

    // Links to the match, display, arena, progress and skills; found in the scene unless set.
    void SetLinks(IFighterMatch* match, IFighterDisplay* display, IFighterArena* arena,
                  IFighterProgress* progress, IFighterSkills* skills);

    // State read by tests and the skill kinds.
    bool collisionLocked() const { return CollisionFlag; }
    int damageBonusValue() const { return damageBonus; }
    bool doubleJumpOn() const { return setDoubleJump; }
    bool decoyOn() const { return setDecoy; }
    eng::GameObject* atField() const { return setAtField.get(); }
    eng::GameObject* thorns() const { return setThorns.get(); }
    eng::GameObject* heldFireEffect() const { return fireEffect.get(); }
    eng::GameObject* currentWeapon() const { return weapon.get(); }
    int currentCharacterIndexValue() const { return currentCharacterIndex; }
    const std::vector<eng::WeakRef<eng::GameObject>>& models() const { return characterList; }
    bool freezing() const { return pauseTimer.Running(); }
    int skillUIIndexValue() const { return skillUIIndex; }

    // Template values.
    eng::Color TrailColor{1, 1, 1, 1};
    std::vector<eng::AudioClip> NjumpClips;

    void Load(const nlohmann::json& values) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    IFighterMatch* Match();
    IFighterDisplay* Display();
    IFighterProgress* Progress();
    IFighterSkills* Skills();
    IFighterMatch::GameState State();
    bool Acting();
    const GamePlayCharacterInfo* CurrentInfo() const;
    int CurrentSkillLv() const;
    bool SkillNumbers(SkillType kind, IFighterSkills::Numbers& out);

    void BuildModels(const std::vector<GamePlayCharacterInfo>& list);
    void DestroyModels();
    void ShowModel(int index);
    void RefreshHPBar();
    void ReportHPItem();
    void ReportHit();
    void PlayOwnSound(const eng::AudioClip& clip);
    void PlayBounceExtra();
    void PushOffRestingSurface();
    void EnemyContact(Character& other);
    void KnockOut(const PlayHitInfo& hitInfo);
    void EscapeWithDecoy();

    // Skill states and their sequences.
    void ResetSkillStates();
    void ReturnHeldSkill(eng::WeakRef<eng::GameObject>& held);
    void HoldFireEffect();
    void ReturnFireEffect();
    void EndTimedHolds();
    void StartCoolTime(int coolTime);
    void StartSkillRelease(SkillType kind, float duration);
    eng::GameObject* PlaceSkillAtFighter(SkillType kind);
    eng::GameObject* PlaceSkillInArena(SkillType kind);
    void UseDoubleJump(int lv);
    void UseDecoy(int lv);
    void UseHeldSkill(SkillType kind, int lv, eng::WeakRef<eng::GameObject>& held);
    eng::Task CoolTimeRoutine(int coolTime);
    eng::Task SkillReleaseRoutine(SkillType kind, float duration);
    eng::Task PauseRoutine(float time);
    eng::Task ImpactRoutine(float time);
    void SetAnimSpeed(float speed);

    SceneLink<IFighterMatch> match_;
    SceneLink<IFighterDisplay> display_;
    SceneLink<IFighterArena> arena_;
    SceneLink<IFighterProgress> progress_;
    SceneLink<IFighterSkills> skills_;

    int playerIndex = 0;
    bool AIEnable = false;
    int currentCharacterIndex = 0;
    std::vector<eng::WeakRef<eng::GameObject>> characterList;
    std::vector<eng::WeakRef<eng::GameObject>> weaponList;
    std::vector<GamePlayCharacterInfo> characterInfoList;
    eng::WeakRef<eng::GameObject> weapon;
    eng::ComponentCache<eng::Animation> weaponClip;  // the AI asks every frame whether it swings
    float initHP = 1;
    float currentHP = 0;
    float bonusHP = 0;
    float Damage = 0;
    bool isDie = false;
    int AttackCount = 0;
    std::map<int, int> attackCheck;
    bool isSkillEnable = false;
    eng::Coroutine skillRelease;
    eng::Coroutine skillUseTimer;
    bool setDoubleJump = false;
    bool setDecoy = false;
    eng::WeakRef<eng::GameObject> setAtField;
    eng::WeakRef<eng::GameObject> setThorns;
    int damageBonus = 0;
    eng::WeakRef<eng::GameObject> fireEffect;
    eng::Coroutine impactTimer;
    eng::Coroutine pauseTimer;
    bool CollisionFlag = false;
    float CollisionTime = 0;
    int skillUIIndex = -1;
};
