#pragma once
// The league servers' client: one request task per league request, each a form POST to the
// server of its mode whose reply is read into the mode's league state. The league front starts
// the tasks on its own persistent object; a task holds what it needs by value, so it does not
// depend on this screen object while it waits.
//
// Every task calls back exactly once when a callback is given: a reply that cannot be used (not
// readable, or a code the request does not list) answers with the request's failure value, and
// the HTTP layer bounds every wait. A reply arriving after the reply to a newer request of the
// same kind and mode is not applied and answers as a failure. Keys, records and replies holding
// them are never logged.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/types/GameMode.h"
#include "engine/time/Coroutine.h"
#include "online/ReplyOrder.h"
#include "online/ServerSettings.h"
#include "online/league/BattleModeData.h"
#include "online/league/BattleSurvivalModeEnemyInfo.h"

class BattleModeNetManager : public SceneSingleton<BattleModeNetManager> {
public:
    using ResultCallback = std::function<void(int result)>;
    using StartGameCallback =
        std::function<void(int result, std::optional<std::string> record, int rank, int score)>;
    using StartGameSurvivalCallback =
        std::function<void(int result, const std::vector<BattleSurvivalModeEnemyInfo>* enemies)>;
    using EndGameCallback = std::function<void(int result, int rank, int score)>;
    using RankListCallback = std::function<void(int result, BattleModeRankInfo* list)>;

    // What a task works on: the mode, its server's base address, its league state and the reply
    // order, both owned by the front that runs the task.
    struct Target {
        GameMode mode = GameMode::Mode_BattleNew;
        std::string address;
        BattleModeData* data = nullptr;
        ReplyOrder* order = nullptr;
    };

    // Takes its addresses from the game's "servers" settings.
    void OnCreate() override;
    void Configure(const ServerSettings& settings);
    // The base address of a league mode; empty outside modes 4 to 6.
    std::string Address(GameMode mode) const;

    static eng::Task RequestUpdateMyInfoWWW(Target t, std::string userID, std::string userInfo,
                                            ResultCallback sendResult);
    static eng::Task RequestStartGameWWW(Target t, std::string userID, int totalLevel, int NPCBattle,
                                         StartGameCallback sendResult);
    static eng::Task RequestStartGameSurvivalWWW(Target t, std::string userID, int totalLevel, int NPCBattle,
                                                 StartGameSurvivalCallback sendResult);
    static eng::Task RequestEndGameWWW(Target t, std::string userID, int gameResult, EndGameCallback sendResult);
    static eng::Task RequestGetMyRankWWW(Target t, std::string userID, ResultCallback sendResult);
    static eng::Task RequestGetRankListWWW(Target t, std::string userID, int page, int pageDir,
                                           RankListCallback sendResult);
    static eng::Task RequestGetSeasonInfoWWW(Target t, std::string userID, int seasonNo, ResultCallback sendResult);
    static eng::Task RequestSendErrorWWW(Target t, std::string userID, std::string error);

    // "Mode_BattleNew", "Mode_Battle3VS3" or "Mode_BattleSurvival".
    static const char* ModeName(GameMode mode);

    ServerType serverType = ServerType::Server_Service;
    std::string ServerAddressBattleModeNew;
    std::string ServerAddressBattleMode3VS3;
    std::string ServerAddressBattleModeSurvival;
};
