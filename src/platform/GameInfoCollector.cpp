/*
 * Posts the game state to an address that OnCreate takes from the settings, so Configure has to
 * run before a request. RequestGameState starts the coroutine, which waits for the exchange to end
 * and passes no handlers for its outcome.
 */
#include "platform/GameInfoCollector.h"

#include "engine/net/HttpForm.h"
#include "online/ServerExchange.h"

void GameInfoCollector::OnCreate() {
    SceneSingleton::OnCreate();
    if (!gameObject().parent()) world().KeepAcrossLoads(&gameObject());
    Configure(ServerSettings::FromGameSettings());
}

void GameInfoCollector::Configure(const ServerSettings& settings) {
    GameCode = settings.gameCode;
    serverType = settings.rankServerType;
    ServerAddress = settings.RankAddress();
}

void GameInfoCollector::RequestGameState(int type) { StartCoroutine(RequestGameStateWWW(type)); }

eng::Task GameInfoCollector::RequestGameStateWWW(int type) {
    eng::Task exchange =
        PostExchange(ServerAddress + "sendState", eng::HttpForm().AddField("type", std::to_string(type)), 1, nullptr,
                     nullptr);
    co_await exchange;
}
