/*
 * Answers the rank protocol from boards held in memory: Handle reads a request's path and
 * parameters and replies in text fields joined by "&", the first one being the result code. The
 * test's own calls and Handle, which runs on the HTTP server's side, share the boards, keys and
 * season under one mutex. Ranks are not stored but sorted afresh by Ordered for each request that
 * needs them. Ordered and RankOf take no lock themselves, so their caller must hold it.
 */
#include "support/LoopbackRankServer.h"

#include <algorithm>

namespace {

std::string Param(const ProtocolServer::Request& r, const char* name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? std::string() : it->second;
}

}  // namespace

// Requests can arrive as soon as http_ is built. It is the last member, so the state Handle uses
// exists before it and outlives it.
LoopbackRankServer::LoopbackRankServer() : http_([this](const ProtocolServer::Request& r) { return Handle(r); }) {}

nlohmann::json LoopbackRankServer::Settings(const std::string& gameCode, const std::string& board,
                                            const std::string& boardPrev) const {
    nlohmann::json rank = {{"serverType", 0},          {"testAddress", http_.BaseUrl()},
                           {"mainAddress", ""},        {"gameCode", gameCode},
                           {"boardName", board},       {"boardNamePrev", boardPrev}};
    nlohmann::json league = {{"serverType", 1},     {"host", "127.0.0.1"},   {"portBattleNew", 1},
                             {"portBattle3VS3", 1}, {"portBattleSurvival", 1}};
    return {{"rank", rank}, {"league", league}};
}

void LoopbackRankServer::SetScore(const std::string& board, const std::string& fullKey, int score) {
    std::lock_guard lock(mutex_);
    boards_[board][fullKey] = score;
}

// Gives -1 for an unknown board or key; find is used because operator[] would add them.
int LoopbackRankServer::Score(const std::string& board, const std::string& fullKey) const {
    std::lock_guard lock(mutex_);
    auto b = boards_.find(board);
    if (b == boards_.end()) return -1;
    auto e = b->second.find(fullKey);
    return e == b->second.end() ? -1 : e->second;
}

bool LoopbackRankServer::HasKey(const std::string& userKey) const {
    std::lock_guard lock(mutex_);
    return keys_.count(userKey) > 0;
}

void LoopbackRankServer::SetSeason(int season) {
    std::lock_guard lock(mutex_);
    season_ = season;
}

std::vector<std::pair<std::string, int>> LoopbackRankServer::Ordered(const std::string& board) const {
    std::vector<std::pair<std::string, int>> rows;
    auto b = boards_.find(board);
    if (b != boards_.end()) rows.assign(b->second.begin(), b->second.end());
    // Rows come out of the map in key order and the stable sort keeps that order among equals:
    // a=5, b=9, c=5 gives b, a, c, ranked 1, 2, 3 with no shared rank.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

int LoopbackRankServer::RankOf(const std::string& board, const std::string& key) const {
    const auto rows = Ordered(board);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == key) return static_cast<int>(i) + 1;
    return 0;
}

std::string LoopbackRankServer::Handle(const ProtocolServer::Request& r) {
    std::lock_guard lock(mutex_);
    const std::string board = Param(r, "boardName");
    if (Param(r, "gameCode").empty()) return "0";
    if (r.path == "checkUserKey") {
        const std::string key = Param(r, "userKey");
        if (key.size() != 12) return "0";
        // A key already registered is refused with "-1" and uses up no player number.
        if (!keys_.insert(key).second) return "-1";
        return "1&" + std::to_string(++players_);
    }
    if (r.path == "sendscore") {
        const std::string id = Param(r, "userID");
        const int score = std::stoi(Param(r, "score").empty() ? "0" : Param(r, "score"));
        // A new board or player starts at 0 here, and the sum is stored before RankOf runs, so the
        // rank sent back counts this score.
        int& total = boards_[board][id];
        total += score;
        return "1&" + std::to_string(RankOf(board, id)) + "&" + std::to_string(total);
    }
    if (r.path == "getmyrank") {
        const std::string id = Param(r, "userID");
        const int rank = RankOf(board, id);
        if (rank == 0) return "0";
        return "1&" + std::to_string(rank) + "&" + std::to_string(boards_[board][id]);
    }
    if (r.path == "getrankpage") {
        const auto rows = Ordered(board);
        const int page = std::stoi(Param(r, "page").empty() ? "-1" : Param(r, "page"));
        // Pages count from 0 and the division rounds up: 7 rows give (7 + 2) / 3 - 1 = 2, and page
        // 2 holds only rank 7. An absent page reads as -1 and is refused.
        const int pageMax = static_cast<int>((rows.size() + kRowsPerPage - 1) / kRowsPerPage) - 1;
        if (rows.empty() || page < 0 || page > pageMax) return "0";
        std::string out;
        int count = 0;
        for (size_t i = static_cast<size_t>(page) * kRowsPerPage; i < rows.size() && count < kRowsPerPage; ++i, ++count)
            out += "&" + rows[i].first + "&" + std::to_string(i + 1) + "&" + std::to_string(rows[i].second);
        return "1&" + std::to_string(page) + "&" + std::to_string(pageMax) + "&" + std::to_string(count) + out;
    }
    if (r.path == "changeNickName") {
        auto& entries = boards_[board];
        auto it = entries.find(Param(r, "userIDPrev"));
        if (it == entries.end()) return "0";
        // The score is copied first because erase ends the iterator's life. An entry already held
        // under the new name is overwritten.
        const int score = it->second;
        entries.erase(it);
        entries[Param(r, "userIDNew")] = score;
        return "1";
    }
    if (r.path == "getcurrentseasoninfo") return "1&" + std::to_string(season_);
    return "0";
}
