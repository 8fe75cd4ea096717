/*
 * Checks and dispatches league requests. Target turns a mode into the league state, server address
 * and shared ReplyOrder that a task needs, and refuses modes without league state. The request
 * methods then either answer the callback at once with a failure value or hand the callback to a
 * BattleModeNetManager task started on this object. The start methods also read the saved match
 * counters to decide whether to ask for a computer opponent, and RequestGetMyRank may answer from
 * the stored state without a request.
 */
#include "online/league/BattleModeComs.h"

#include "data/save/UserDataManager.h"
#include "data/types/AchieveType.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {

// A player's first league matches are against computer opponents.
constexpr int kTeamNpcMatches = 5;
// The comparison is strict, so a counter of 0, 1 or 2 still asks for computer opponents and 3 does
// not.
constexpr int kSurvivalNpcMatches = 3;

}  // namespace

// Doubles as the test for a league mode: Target refuses whatever gets nullptr here. The pointers
// refer to members of this object, so running tasks can keep them.
BattleModeData* BattleModeComs::GetData(GameMode mode) {
    switch (mode) {
        case GameMode::Mode_BattleNew: return &battleModeNewData;
        case GameMode::Mode_Battle3VS3: return &battleMode3VS3Data;
        case GameMode::Mode_BattleSurvival: return &battleModeSurvivalData;
        default: return nullptr;
    }
}

std::optional<BattleModeNetManager::Target> BattleModeComs::Target(GameMode mode, const char* operation) {
    BattleModeData* data = GetData(mode);
    if (!data) {
        eng::Log::Error(fmt::format("BattleModeComs {}: mode {} is not a league mode", operation, static_cast<int>(mode)));
        return std::nullopt;
    }
    BattleModeNetManager* net = BattleModeNetManager::instance();
    // The address is copied, so a task no longer needs the net manager once started. With no
    // manager the target is still made, with an empty address; only a wrong mode gives no target.
    return BattleModeNetManager::Target{mode, net ? net->Address(mode) : std::string(), data, &order_};
}

void BattleModeComs::RequestUpdateMyInfo(GameMode mode, const std::string& userID, const std::string& userInfo,
                                         ResultCallback sendResult) {
    auto t = Target(mode, "RequestUpdateMyInfo");
    if (!t) {
        if (sendResult) sendResult(0);
        return;
    }
    StartCoroutine(BattleModeNetManager::RequestUpdateMyInfoWWW(*t, userID, userInfo, std::move(sendResult)));
}

void BattleModeComs::RequestStartGame(GameMode mode, const std::string& userID, int totalLevel,
                                      StartGameCallback sendResult) {
    // Target would accept survival, so it is ruled out first and gets its own error line below.
    auto t = mode == GameMode::Mode_BattleSurvival ? std::nullopt : Target(mode, "RequestStartGame");
    if (!t) {
        if (mode == GameMode::Mode_BattleSurvival) eng::Log::Error("BattleModeComs RequestStartGame: survival has its own start");
        if (sendResult) sendResult(0, std::nullopt, 0, 0);
        return;
    }
    const AchieveType counter =
        mode == GameMode::Mode_BattleNew ? AchieveType::doBattleNewMode : AchieveType::doBattle3VS3Mode;
    // Each mode has its own counter: a record of 4 sends 1, a record of 5 sends 0.
    const int npc = UserDataManager::instance()->GetAchieveRecord(counter) < kTeamNpcMatches ? 1 : 0;
    StartCoroutine(BattleModeNetManager::RequestStartGameWWW(*t, userID, totalLevel, npc, std::move(sendResult)));
}

void BattleModeComs::RequestStartGameSurvival(const std::string& userID, int totalLevel,
                                              StartGameSurvivalCallback sendResult) {
    auto t = Target(GameMode::Mode_BattleSurvival, "RequestStartGameSurvival");
    // The target needs no check here, because GetData has a case for the survival mode.
    const int npc =
        UserDataManager::instance()->GetAchieveRecord(AchieveType::doBattleSurvivalMode) < kSurvivalNpcMatches ? 1 : 0;
    StartCoroutine(
        BattleModeNetManager::RequestStartGameSurvivalWWW(*t, userID, totalLevel, npc, std::move(sendResult)));
}

void BattleModeComs::RequestEndGame(GameMode mode, const std::string& userID, int gameResult,
                                    EndGameCallback sendResult) {
    auto t = Target(mode, "RequestEndGame");
    if (!t) {
        if (sendResult) sendResult(0, 0, 0);
        return;
    }
    StartCoroutine(BattleModeNetManager::RequestEndGameWWW(*t, userID, gameResult, std::move(sendResult)));
}

void BattleModeComs::RequestGetMyRank(GameMode mode, const std::string& userID, ResultCallback sendResult) {
    auto t = Target(mode, "RequestGetMyRank");
    if (!t) {
        if (sendResult) sendResult(0);
        return;
    }
    const double now = world().time().realtimeSinceStartup();
    // The time starts at -100, so even at second 0 the difference is 100 and the first call asks
    // the server. The reused value is the current myRank, including a rank stored since by a
    // finished match.
    if (now - t->data->requestMyRankInfoTime < kMyRankCacheSeconds) {
        if (sendResult) sendResult(t->data->myRank);
        return;
    }
    StartCoroutine(BattleModeNetManager::RequestGetMyRankWWW(*t, userID, std::move(sendResult)));
}

void BattleModeComs::RequestGetRankList(GameMode mode, const std::string& userID, int page, int pageDir,
                                        RankListCallback sendResult) {
    auto t = Target(mode, "RequestGetRankList");
    if (!t) {
        // The failure value is -1 because 0 already means that there is no board.
        if (sendResult) sendResult(-1, nullptr);
        return;
    }
    StartCoroutine(BattleModeNetManager::RequestGetRankListWWW(*t, userID, page, pageDir, std::move(sendResult)));
}

void BattleModeComs::RequestBattleModeSeasonInfo(GameMode mode, const std::string& userID, int seasonNo,
                                                 ResultCallback sendResult) {
    auto t = Target(mode, "RequestBattleModeSeasonInfo");
    if (!t) {
        if (sendResult) sendResult(-1);
        return;
    }
    StartCoroutine(BattleModeNetManager::RequestGetSeasonInfoWWW(*t, userID, seasonNo, std::move(sendResult)));
}

void BattleModeComs::RequestSendError(GameMode mode, const std::string& userID, const std::string& error) {
    auto t = Target(mode, "RequestSendError");
    // There is no callback to answer, so a wrong mode leaves just the error line from Target.
    if (!t) return;
    StartCoroutine(BattleModeNetManager::RequestSendErrorWWW(*t, userID, error));
}
