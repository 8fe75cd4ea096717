#pragma once
// The in-battle display of a headless battle: shows nothing. The test match scene has no UI; with
// this in the scene the battle's parts find a display at once instead of searching for one.
#include "battle/fighter/IFighterDisplay.h"
#include "battle/match/IMatchDisplay.h"
#include "engine/scene/Component.h"

class NullBattleDisplay : public eng::Component, public IMatchDisplay, public IFighterDisplay {
public:
    void InitPlay(int, const std::vector<int>&, const std::vector<int>&) override {}
    void SetCharacterInfo(int, int, int, int, int, int) override {}
    void SetPlayerName(int, const std::string&) override {}
    void SetCharacterList(int, const std::vector<int>&) override {}
    void ReadyGame() override {}
    void SetStartCount(const std::string&) override {}
    void SetPlayerHP(int, float, float, bool) override {}
    void ReadyNextGame(int, int, int) override {}
    void ReadyNextGame(int) override {}
    void SetNextPlayCharacter(int, int, const std::vector<GamePlayCharacterInfo>&) override {}
    void EndGame(int, int, int) override {}
    void DisableGameResult() override {}
    void GameEnd() override {}
    // No one can answer: the offer is declined at once.
    void OpenPopupRevive(int, ReviveAnswer answer) override {
        if (answer) answer(0);
    }
    void OpenBattleReady(const GameMatchInfo&, int) override {}
    void CloseBattleReady() override {}
    void ShowDuelUI() override {}
    void SetSurvivalModeDie() override {}
    void EndSurvivalMode() override {}

    void SetCharacterHPUI(int, int, float) override {}
    void SetCharacterHPUIPos(int, int, eng::Vec3) override {}
    void ShowCharacterHPUI(int, int, bool, const std::string&) override {}
    void SetDamageUI(int, float, eng::Vec3) override {}
    void SetSkillCoolTime(int, int, float) override {}
    int LinkBattleModeSkill(int, int, int, int) override { return -1; }
    void UnlinkBattleModeSkill(int) override {}
};
