#pragma once
// Recording stand-ins for what the match end talks to: the rank and league servers (replies
// held until a test gives them), the result popups, the game flow and the goods models.
#include <functional>
#include <string>
#include <vector>

#include "battle/result/GameResultInfo.h"
#include "ports/IGoodsModels.h"
#include "ports/ILeagueServer.h"
#include "battle/ports/IMatchEndFlow.h"
#include "ports/IRankServer.h"
#include "battle/ports/IResultPopups.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace fakes {

struct RankServer : eng::Component, IRankServer {
    struct Request {
        std::string userID;
        int score;
        Reply reply;
        // The world's frame count at the request, which lets a test check when the score was sent.
        int64_t frame;
    };
    std::vector<Request> requests;
    int answerAtOnce = -1;  // a reply code given at once; -1 holds the reply

    void RequestSendScore(const std::string& userID, int score, Reply reply) override {
        requests.push_back({userID, score, reply, world().time().frameCount()});
        // The request is recorded first, so it is already visible to whatever the reply sets off.
        // Code 0 also counts as an answer.
        if (answerAtOnce >= 0) reply(answerAtOnce);
    }
};

struct LeagueServer : eng::Component, ILeagueServer {
    struct Request {
        GameMode mode;
        std::string userID;
        int gameResult;
        Reply reply;
    };
    // One answer for every mode. It does not gate RequestEndGame, which records the request even
    // when this is false.
    bool season = true;
    std::vector<Request> requests;
    int answerAtOnce = -1;
    int score = 77;

    bool IsSeasonRunning(GameMode) const override { return season; }
    void RequestEndGame(GameMode mode, const std::string& userID, int gameResult, Reply reply) override {
        requests.push_back({mode, userID, gameResult, reply});
        // The reply carries the code, a fixed 3 and the score, so code 0 arrives as (0, 3, 77) by
        // default.
        if (answerAtOnce >= 0) reply(answerAtOnce, 3, score);
    }
};

// Both popups go through Open, which keeps the two lists the same length: entry i of each
// describes the same opening.
struct ResultPopups : eng::Component, IResultPopups {
    std::vector<std::string> opened;
    std::vector<int64_t> frames;
    GameResultInfo* last = nullptr;

    void OpenPopup_GameResult(GameResultInfo& r) override { Open("GameResult", r); }
    void OpenPopup_BattleModeGameResult(GameResultInfo& r) override { Open("BattleModeGameResult", r); }
    void Open(const char* name, GameResultInfo& r) {
        opened.push_back(name);
        frames.push_back(world().time().frameCount());
        // Points at the caller's result, not a copy, so later changes show through and the result
        // must outlive its use here.
        last = &r;
    }
};

// The two bool fields are inputs for the test to set; the others collect what was called.
struct EndFlow : eng::Component, IMatchEndFlow {
    int wins = 0;
    bool offline = false;
    bool tutorial = false;
    int unlockChecks = 0;
    int clearChecks = 0;
    int lastRound = 0;
    // One list for four different calls, so their order relative to each other can be checked.
    std::vector<std::string> tutorialCalls;

    // A loss leaves no trace here: wins staying 0 can mean a loss or no call at all.
    void SetPlayWin(bool win) override { wins += win ? 1 : 0; }
    bool IsBattleModeOfflineMode() const override { return offline; }
    void CheckUnlockBattleModeNew() override { ++unlockChecks; }
    void SetCheckClearWorldTour() override { ++clearChecks; }
    void SetLastPlayWorldRound(int roundNo) override { lastRound = roundNo; }
    bool IsTutorialState() const override { return tutorial; }
    void EndBattleTutorial() override { tutorialCalls.push_back("EndBattle"); }
    void StartTutorialGameFailState() override { tutorialCalls.push_back("GameFailState"); }
    void SetBattleCharacterNo(int no) override { tutorialCalls.push_back("Character" + std::to_string(no)); }
    void StartGameFailTutorial() override { tutorialCalls.push_back("GameFailTutorial"); }
};

// Makes an empty object named after the model, so a test can read which one the result shows.
struct GoodsModels : eng::Component, IGoodsModels {
    eng::GameObject* LoadGoods(const std::string& name) override { return world().CreateObject(name); }
};

}  // namespace fakes
