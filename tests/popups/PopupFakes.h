/*
 * Gives popup tests plain structs whose public fields are both the switches and the records. A
 * test sets a field such as reachable, offline or lostMatch before the popup asks, and reads
 * counters or stored requests afterwards. The video fake is the one that defers: it keeps the
 * popup's callback until the test calls Answer, so the time in between can be examined.
 */
#pragma once
// Stand-ins for the services the popups reach: a network switch, a reward video the test
// answers by hand, standings, a tutorial and a game flow that counts leaving a match.
#include <functional>
#include <vector>

#include "ports/INetworkReachability.h"
#include "ports/IRewardVideo.h"
#include "flow/shell/IShellFlow.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "popups/result/IResultStandings.h"

namespace fakes {

struct Network : INetworkReachability {
    bool reachable = true;
    bool IsReachable() const override { return reachable; }
};

struct Video : IRewardVideo {
    // Requests stay here in the order they were made, and answering doesn't remove them, so their
    // indexes hold and the size tells how often a video was asked for.
    std::vector<std::function<void(int)>> asked;
    AdsType placement = AdsType::shopChest;
    void ShowRewardVideo(AdsType p, std::function<void(int)> answer) override {
        placement = p;
        asked.push_back(std::move(answer));
    }
    // Without an index the oldest request is answered, not the latest. An index past the end or an
    // empty callback is ignored, and answering the same request twice runs its callback twice.
    void Answer(int code, size_t request = 0) {
        if (request < asked.size() && asked[request]) asked[request](code);
    }
};

struct Standings : IResultStandings {
    int prev = 0, now = 0;
    LeagueStanding league;
    bool offline = false;
    int GetMyRankPrev() const override { return prev; }
    int GetMyRank() const override { return now; }
    LeagueStanding GetLeagueStanding(GameMode) const override { return league; }
    bool IsBattleModeOfflineMode() const override { return offline; }
};

struct Tutorial : ITutorialHooks {
    bool firstPlay = false, lostMatch = false;
    int returnLobby3 = 0;
    bool IsTutorialState() const override { return firstPlay; }
    bool IsTutorialGameFailState() const override { return lostMatch; }
    void ReturnLobby3() override { ++returnLobby3; }
};

struct Flow : IShellFlow {
    GameMode mode = GameMode::Mode_Battle;
    int endPlays = 0;
    GameMode GetGameMode() const override { return mode; }
    void SetGameMode(GameMode m) override { mode = m; }
    // Fixed at false, unlike the switch of the same name in Tutorial; a test that needs the first
    // play sets it there.
    bool IsTutorialState() const override { return false; }
    void SetLobbyStage(int) override {}
    void CheckStartBattleModeTutorial() override {}
    void CheckUnlockBattleModeNew() override {}
    void ReLoadGame() override {}
    void StartPlay() override {}
    void EndPlay(bool) override { ++endPlays; }
    void ApplicationExit() override {}
};

}  // namespace fakes
