#pragma once
// The lobby page of the survival league (mode 6, page 8): the player enters one fighter, the
// league server (or the offline fallback) supplies up to four opponents, shown in the four enemy
// slots, and the free-for-all starts after a 3 s start animation, during which the page cannot
// be left.
#include <vector>

#include "engine/anim/Animation.h"
#include "flow/UserBattleSurvivalModeEnemyInfo.h"
#include "online/league/BattleSurvivalModeEnemyInfo.h"
#include "pages/league/UIPageLeague.h"

class UIBattle_EnemyCharacter;
class UIBattle_SelectCharacter;

class UIPageBattleSurvival : public UIPageLeague {
public:
    static constexpr int kEnemySlots = 4;
    static constexpr float kStartSeconds = 3.0f;
    static constexpr const char* kStartClip = "UI_Survival_Start_01";

    void OnStartGame() override;
    void OnStartGameDisable() override;
    void StartGameOfflineMode() override;
    void OnStartAnswer(int code, const std::vector<BattleSurvivalModeEnemyInfo>* list);
    bool gameStartWait() const { return gameStartWait_; }
    UIBattle_SelectCharacter* slot() const { return CharacterSlot; }
    const std::vector<UIBattle_EnemyCharacter*>& enemySlots() const { return EnemySlot; }

    void Awake() override;
    void OnDisable() override;

protected:
    void EnterSlots() override;
    void EnterAfter() override;
    void CheckGameStartEnable() override;
    void SlotMessage(const UIMessage& message) override;
    void TeamChanged() override;
    bool Busy() const override { return gameStartWait_; }
    void StartTimedOut() override;

private:
    // A computer opponent's member, made from the player's own survival fighter.
    SurvivalModeCharacterInfo GeneratedOpponent(const std::string& name);
    void ClearEnemySlots();
    void Fail();
    void Begin(const UserBattleSurvivalModeEnemyInfo& enemies, bool offline);
    eng::Task StartPlayWait();

    UIBattle_SelectCharacter* CharacterSlot = nullptr;
    std::vector<UIBattle_EnemyCharacter*> EnemySlot;
    eng::WidgetRef<eng::Text> MyCharacterName{"MyCharacterName"};
    eng::WidgetRef<eng::Animation> startAnimation{"StartAnim"};
    int currentSlotCharacter = 0;
    bool gameStartWait_ = false;
    eng::Coroutine startCo_;
};
