/*
 * Each fake is a component that implements one or more of the controller's interfaces and keeps
 * what it was told in public fields for tests to read. Calls that need no check have empty bodies
 * or fixed answers. A few fields work the other way and script the fake, such as reachable,
 * tutorial, reportNeverAnswers and holdAnswer. The records here are not cleared between matches,
 * so a test that plays several on one world sees them add up.
 */
#pragma once
// Recording and scripted stand-ins for what the match controller talks to: the in-battle
// display (which opens the real revive panel), the match end, the game flow, the skill pool,
// the network, the reward video and the screen shell.
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter/FighterStandIns.h"
#include "battle/fighter/IFighterDisplay.h"
#include "battle/ports/IFighterProgress.h"
#include "battle/match/IMatchDisplay.h"
#include "battle/match/IMatchEnd.h"
#include "battle/ports/IMatchFlow.h"
#include "battle/match/IMatchSkills.h"
#include "ports/INetworkReachability.h"
#include "battle/ports/IReviveShell.h"
#include "ports/IRewardVideo.h"
#include "battle/display/UIPopup_Revive.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/Component.h"

namespace fakes {

// One object serves as both the match's and the fighters' display. The two ReadyNextGame overloads
// record the same name, so calls cannot tell them apart.
struct MatchDisplay : eng::Component, IMatchDisplay, IFighterDisplay {
    std::vector<std::string> calls;  // operation names in call order
    // Countdown texts in the order shown, kept apart from calls.
    std::vector<std::string> counts;
    std::vector<int> reviveOffers;
    std::vector<std::vector<int>> endGames;  // defeated, blue, red
    // Last values given to SetPlayerHP, as percentages of the side's full HP; -1 means no call for
    // that side yet. The bonus of a red call is not kept.
    float blueHP = -1, redHP = -1, blueBonus = -1;
    UIPopup_Revive* revivePanel = nullptr;

    void InitPlay(int, const std::vector<int>&, const std::vector<int>&) override { calls.push_back("InitPlay"); }
    void SetCharacterInfo(int, int, int, int, int, int) override {}
    void SetPlayerName(int, const std::string&) override {}
    void SetCharacterList(int, const std::vector<int>&) override {}
    void ReadyGame() override { calls.push_back("ReadyGame"); }
    void SetStartCount(const std::string& text) override { counts.push_back(text); }
    void SetPlayerHP(int side, float hp, float bonus, bool) override {
        // The comma keeps both assignments under the if, which the else needs to follow directly.
        if (side == 0) blueHP = hp, blueBonus = bonus;
        else redHP = hp;
    }
    void ReadyNextGame(int, int, int) override { calls.push_back("ReadyNextGame"); }
    void ReadyNextGame(int) override { calls.push_back("ReadyNextGame"); }
    void SetNextPlayCharacter(int, int, const std::vector<GamePlayCharacterInfo>&) override {}
    void EndGame(int d, int b, int r) override {
        calls.push_back("EndGame");
        endGames.push_back({d, b, r});
    }
    void DisableGameResult() override { calls.push_back("DisableGameResult"); }
    void GameEnd() override { calls.push_back("GameEnd"); }
    void OpenPopupRevive(int type, ReviveAnswer answer) override {
        reviveOffers.push_back(type);
        // The offer is recorded with or without a panel. Without one the answer callback is
        // dropped uncalled, so a test that needs a reply has to set revivePanel first.
        if (revivePanel) {
            revivePanel->gameObject().SetActive(true);
            revivePanel->SetInfo(type, std::move(answer));
        }
    }
    void OpenBattleReady(const GameMatchInfo&, int) override { calls.push_back("OpenBattleReady"); }
    void CloseBattleReady() override { calls.push_back("CloseBattleReady"); }
    void ShowDuelUI() override {}
    void SetSurvivalModeDie() override {}
    void EndSurvivalMode() override {}

    void SetCharacterHPUI(int, int, float) override {}
    void SetCharacterHPUIPos(int, int, eng::Vec3) override {}
    void ShowCharacterHPUI(int, int, bool, const std::string&) override {}
    void SetDamageUI(int, float, eng::Vec3) override {}
    void SetSkillCoolTime(int, int, float) override {}
    int LinkBattleModeSkill(int, int, int, int) override { return 0; }
    void UnlinkBattleModeSkill(int) override {}
};

// Credits a fixed reward the way the real match end does, so a test can see whether it ran.
struct MatchEnd : eng::Component, IMatchEnd {
    // Two results raise the player's gold by 200, so the balance shows a doubled call as well as
    // the counter does.
    static constexpr int kRewardGold = 100;
    int results = 0;
    int shows = 0;
    bool reportNeverAnswers = false;
    // Frame numbers of the latest calls. Their difference is the wait between result and display:
    // 500 and 620 make 120 frames, two seconds at 60 a second.
    int64_t resultFrame = 0, showFrame = 0;
    void SetGameResult(GamePlayManager& match) override;
    void ShowGameResult(GamePlayManager& match) override;
};

// The tutorial flag drives two opposite answers, IsTutorialState and GetTutorialFinish, so they
// cannot contradict each other. The league rank is 7 for every mode.
struct MatchFlow : eng::Component, IMatchFlow, IFighterProgress {
    bool tutorial = false;
    std::vector<std::string> events;
    bool IsTutorialState() const override { return tutorial; }
    void CreateUserKey() override {}
    void SendCustomEvent(const std::string& name) override { events.push_back(name); }
    bool IsAttackTutorialFinish() const override { return true; }
    void StartBattleTutorial() override {}
    int GetLeagueRank(GameMode) const override { return 7; }
    bool GetTutorialFinish() const override { return !tutorial; }
    void UpdateDailyMissionRecord(DailyMissionType, int) override {}
    void UpdateAchievementRecord(AchieveType, int) override {}
};

// Joins the skill fake with the match's own interface, so one object can be handed out for both.
// Freeing is only counted.
struct MatchSkills : FakeSkills, IMatchSkills {
    int frees = 0;
    void FreeAllocList() override { ++frees; }
};

struct Network : eng::Component, INetworkReachability {
    // Read anew at each question, so a test can cut the network in the middle of a match.
    bool reachable = true;
    bool IsReachable() const override { return reachable; }
};

// Answers every video request with the scripted result: at once, or when the test says so.
struct ScriptedAds : eng::Component, IRewardVideo {
    int answer = 1;
    bool holdAnswer = false;
    // Holds the callback while holdAnswer is set. The test calls it with a result of its own
    // choice, as answer is used only for immediate replies. A second held request replaces the
    // first callback, while requests keeps both placements.
    std::function<void(int)> pending;
    std::vector<AdsType> requests;
    void ShowRewardVideo(AdsType placement, std::function<void(int)> done) override {
        requests.push_back(placement);
        if (holdAnswer) pending = std::move(done);
        else done(answer);
    }
};

// Records the gem changes it is told of but touches no balance. gemsShown keeps just the last
// call's value.
struct Shell : eng::Component, IReviveShell {
    std::vector<int> notices;
    std::vector<int> gemDeltas;
    bool gemsShown = false;
    void OpenNotice(int word) override { notices.push_back(word); }
    void ShowGoldGem(bool show) override { gemsShown = show; }
    void RefreshGem(int delta) override { gemDeltas.push_back(delta); }
};

}  // namespace fakes
