#pragma once
// The three league servers on the loopback interface (one port per league mode), written from
// the league protocol: players upload records, are placed in league 1 at their first start, get
// computer opponents for their first matches or while nobody else has a record, earn score by
// their results and see boards three rows a page. A season runs, and a player whose result in
// the last season is set gets it (with its reward) with the first season reply that carries an
// older season number. Faults on demand come from each mode's ProtocolServer.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/types/GameMode.h"
#include "support/ProtocolServer.h"

class LoopbackLeagueServer {
public:
    static constexpr int kRowsPerPage = 3;

    struct Player {
        std::string record;  // enciphered profile as uploaded
        int leagueNo = 0;
        int score = 0;
    };
    struct LastSeasonResult {
        int rank = 0;
        int rewardType = 12;
        int rewardAmount = 0;
    };

    LoopbackLeagueServer();

    // The server of a league mode (4, 5 or 6).
    ProtocolServer& http(GameMode mode);
    // The "servers" settings section pointing the league client at these servers.
    nlohmann::json Settings() const;

    // State, for set-up and checks; every call locks the state.
    void SetPlayer(GameMode mode, const std::string& userID, Player player);
    Player GetPlayer(GameMode mode, const std::string& userID) const;
    bool HasPlayer(GameMode mode, const std::string& userID) const;
    // No season: season replies answer "0", my-rank replies "-1".
    void EndSeason(GameMode mode);
    void StartSeason(GameMode mode, int seasonNo, double startTime, double endTime, double serverTime);
    void SetLastSeasonResult(GameMode mode, const std::string& userID, LastSeasonResult result);
    // Sends a set last-season result whatever season number the client sends (a faulty server).
    void ResendLastSeasonResult(bool resend);
    // The enciphered record of a computer opponent with this nickname.
    static std::string NpcRecord(const std::string& nickName);

private:
    struct Season {
        bool running = true;
        int seasonNo = 3;
        std::string name = "Season 3";
        double startTime = 1000.5;
        double endTime = 900000.0;
        double serverTime = 5000.25;
    };
    struct League {
        std::map<std::string, Player> players;
        std::map<std::string, LastSeasonResult> lastSeason;
        Season season;
    };

    std::string Handle(GameMode mode, const ProtocolServer::Request& r);
    std::vector<std::pair<std::string, Player>> Board(const League& league, int leagueNo) const;
    int RankOf(const League& league, const std::string& userID) const;

    mutable std::mutex mutex_;
    std::map<GameMode, League> leagues_;
    bool resend_ = false;
    std::unique_ptr<ProtocolServer> servers_[3];
};
