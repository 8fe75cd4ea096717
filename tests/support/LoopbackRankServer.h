#pragma once
// A rank server on the loopback interface, written from the rank protocol: it registers user
// keys, adds up rank points per board, ranks by points and pages its boards three rows a page.
// Faults on demand come from its ProtocolServer.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ProtocolServer.h"

class LoopbackRankServer {
public:
    static constexpr int kRowsPerPage = 3;

    LoopbackRankServer();

    ProtocolServer& http() { return http_; }
    // The "servers" settings section that points the rank client (and the ping) at this server.
    nlohmann::json Settings(const std::string& gameCode = "tobrel", const std::string& board = "board2",
                            const std::string& boardPrev = "board1") const;

    // State, for set-up and checks.
    void SetScore(const std::string& board, const std::string& fullKey, int score);
    int Score(const std::string& board, const std::string& fullKey) const;
    bool HasKey(const std::string& userKey) const;
    void SetSeason(int season);

private:
    std::string Handle(const ProtocolServer::Request& r);
    // 1-based rank of the key on the board: by points, then by key.
    int RankOf(const std::string& board, const std::string& key) const;
    std::vector<std::pair<std::string, int>> Ordered(const std::string& board) const;

    mutable std::mutex mutex_;
    std::set<std::string> keys_;
    std::map<std::string, std::map<std::string, int>> boards_;
    int season_ = 2;
    int players_ = 0;
    ProtocolServer http_;
};
