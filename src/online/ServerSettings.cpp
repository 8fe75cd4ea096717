/*
 * Reads the "servers" settings into a ServerSettings and builds the rank and league addresses from
 * it. A missing or wrongly typed setting is logged and replaced by an empty text or a fallback
 * number, so loading goes on and the gap shows up later as an empty address. PostExchange answers
 * an empty address with a network error and sends nothing.
 */
#include "online/ServerSettings.h"

#include "core/Settings.h"
#include "engine/util/Log.h"

namespace {

// The result points into the given JSON, so it is valid only while that JSON lives unchanged. Each
// level is checked to be an object before it is searched, and null covers every kind of absence.
const nlohmann::json* Find(const nlohmann::json& j, const char* section, const char* key) {
    if (!j.is_object()) return nullptr;
    auto s = j.find(section);
    if (s == j.end() || !s->is_object()) return nullptr;
    auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}

std::string Text(const nlohmann::json& j, const char* section, const char* key) {
    const nlohmann::json* v = Find(j, section, key);
    if (v && v->is_string()) return v->get<std::string>();
    eng::Log::Error(fmt::format("setting \"servers/{}/{}\" is missing or not a text", section, key));
    return {};
}

// One range serves both ports and server types. Numbers outside 0 to 65535, and fractional ones
// such as 80.5, are logged and give the fallback.
int Number(const nlohmann::json& j, const char* section, const char* key, int fallback) {
    const nlohmann::json* v = Find(j, section, key);
    if (v && v->is_number_integer()) {
        const auto n = v->get<int64_t>();
        if (n >= 0 && n <= 65535) return static_cast<int>(n);
    }
    eng::Log::Error(fmt::format("setting \"servers/{}/{}\" is missing or not a number", section, key));
    return fallback;
}

}  // namespace

ServerSettings ServerSettings::FromJson(const nlohmann::json& servers) {
    ServerSettings s;
    // The fallback -1 lies outside the accepted range, so it cannot be mistaken for a configured
    // type.
    s.rankServerType = static_cast<RankServerType>(Number(servers, "rank", "serverType", -1));
    s.rankTestAddress = Text(servers, "rank", "testAddress");
    s.rankMainAddress = Text(servers, "rank", "mainAddress");
    s.gameCode = Text(servers, "rank", "gameCode");
    s.boardName = Text(servers, "rank", "boardName");
    s.boardNamePrev = Text(servers, "rank", "boardNamePrev");
    s.leagueServerType = Number(servers, "league", "serverType", -1);
    s.leagueHost = Text(servers, "league", "host");
    s.portBattleNew = Number(servers, "league", "portBattleNew", 0);
    s.port3VS3 = Number(servers, "league", "portBattle3VS3", 0);
    s.portSurvival = Number(servers, "league", "portBattleSurvival", 0);
    return s;
}

ServerSettings ServerSettings::FromGameSettings() {
    const nlohmann::json& all = GameSettings();
    auto it = all.find("servers");
    if (it == all.end()) {
        eng::Log::Error("setting \"servers\" is missing");
        // Reading an empty object gives the usual fallbacks and logs each setting as well.
        return FromJson(nlohmann::json::object());
    }
    return FromJson(*it);
}

std::string ServerSettings::RankAddress() const {
    switch (rankServerType) {
        case RankServerType::Server_Test: return rankTestAddress;
        case RankServerType::Server_Main: return rankMainAddress;
    }
    // Reached when the stored number, which was cast without a check, is neither of the two types.
    return {};
}

std::string ServerSettings::LeagueAddress(GameMode mode) const {
    if (leagueServerType != static_cast<int>(ServerType::Server_Test) &&
        leagueServerType != static_cast<int>(ServerType::Server_Service))
        return {};
    int port = 0;
    switch (mode) {
        case GameMode::Mode_BattleNew: port = portBattleNew; break;
        case GameMode::Mode_Battle3VS3: port = port3VS3; break;
        case GameMode::Mode_BattleSurvival: port = portSurvival; break;
        // Other modes have no league port and so no address.
        default: return {};
    }
    if (leagueHost.empty() || port <= 0) return {};
    return "http://" + leagueHost + ":" + std::to_string(port) + "/";
}
