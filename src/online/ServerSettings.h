#pragma once
// Where the rank server, the game-state ping and the three league servers are: the "servers"
// section of content/settings.json. Another content folder points the game at other servers;
// tests build the section with the addresses of their loopback servers.
#include <nlohmann/json.hpp>

#include <string>

#include "data/types/GameMode.h"

enum class RankServerType : int { Server_Test = 0, Server_Main = 1 };
enum class ServerType : int { Server_Test = 0, Server_Service = 1 };

struct ServerSettings {
    // Rank server (and the game-state ping on the same host).
    RankServerType rankServerType = RankServerType::Server_Main;
    std::string rankTestAddress;  // base addresses, each ending in "/"
    std::string rankMainAddress;
    std::string gameCode;
    std::string boardName;
    std::string boardNamePrev;

    // League servers: one host, a port per league mode.
    int leagueServerType = static_cast<int>(ServerType::Server_Service);
    std::string leagueHost;
    int portBattleNew = 0;
    int port3VS3 = 0;
    int portSurvival = 0;

    // Missing or mistyped entries stay empty (or 0), with a log line naming the entry.
    static ServerSettings FromJson(const nlohmann::json& servers);
    // The section of the game's settings.
    static ServerSettings FromGameSettings();

    // The rank server's base address for the chosen server type; empty for an unknown type.
    std::string RankAddress() const;
    // "http://host:port/" of a league mode; empty outside modes 4 to 6 or for an unknown type.
    std::string LeagueAddress(GameMode mode) const;
};
