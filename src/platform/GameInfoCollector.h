#pragma once
// The game-state ping: one form POST ("sendState", field "type") to the rank server's host when
// the game screen starts. Nothing is read back: a failed ping is silent and start-up goes on.
#include "core/SceneSingleton.h"
#include "engine/time/Coroutine.h"
#include "online/ServerSettings.h"

class GameInfoCollector : public SceneSingleton<GameInfoCollector> {
public:
    // Takes its address from the game's "servers" settings and stays across screen loads.
    void OnCreate() override;
    void Configure(const ServerSettings& settings);

    // Starts the ping as a timed sequence on the collector.
    void RequestGameState(int type);
    eng::Task RequestGameStateWWW(int type);

    std::string GameCode;  // not sent
    RankServerType serverType = RankServerType::Server_Main;
    std::string ServerAddress;
};
