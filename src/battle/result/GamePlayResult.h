#pragma once
// The end of a decided match: fills the controller's result record, credits the gold or gems and
// the rewards that are not left to the result popup, advances the world tour, reports to the rank
// server and, in the league modes, to the league server; then counts the missions, tells the
// tutorial and opens the result popup.
//
// Every result starts from clean report flags; a reply that belongs to an earlier result, or
// arrives after the battle went away, changes nothing. The servers, the result popups and the
// goods models are BattlePorts.
#include <string>
#include <vector>

#include "battle/match/IMatchDisplay.h"
#include "battle/match/IMatchEnd.h"
#include "battle/match/SceneLink.h"
#include "battle/ports/IMatchEndFlow.h"
#include "data/config/GameConfig.h"
#include "data/types/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

struct GameResultInfo;

class GamePlayResult : public eng::Component, public IMatchEnd {
public:
    void SetGameResult(GamePlayManager& match) override;
    void ShowGameResult(GamePlayManager& match) override;

    // The battle's own parts around it, linked by hand (the scene builder, tests); otherwise
    // each is found in the scene. The servers, popups and goods are BattlePorts.
    void SetLinks(IMatchEndFlow* flow, IMatchDisplay* display);

private:
    // The result by mode.
    void ResetResult();
    void ResultBattle(bool won);
    void Result1on1(bool won);
    void ResultTagMatch(bool won);
    void ResultWorldTour(bool won);
    void WorldTourFirstClearCard(int cardType, int cardNo, int cardAmount);
    void ResultLeague(bool won);
    void ResultSurvival();
    void TeamLists();

    // Rewards.
    void ModeReward(const std::vector<GameConfig::GameRewardChestInfo>& chests, int gold, int prob, int multiply,
                    const char* what);
    void Consolation();
    void OpenImmediatly(const GameConfig::GameRewardChestInfo& chest, int multiply);
    void CarryChest(const std::string& goods, int chestNo, int chestAmount);
    void Credit();
    void Won();
    void WonWithResult();

    // Reports.
    void SendRankingScore(bool win);
    void SendBattleModeScore(bool win);
    void SendSurvivalModeScore(int rank);
    void SendLeague(int value);

    GameMode Mode() const;
    IMatchEndFlow* Flow();
    eng::GameObject* Goods(const std::string& name);

    SceneLink<IMatchEndFlow> flow_;
    SceneLink<IMatchDisplay> display_;

    // The match being ended, valid during SetGameResult only.
    GamePlayManager* match_ = nullptr;
    GameResultInfo* result_ = nullptr;
    unsigned resultSerial_ = 0;  // a reply for an earlier result is void
};
