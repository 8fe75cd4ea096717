/*
 * Plays the league back end in memory for three game modes, each with its own ProtocolServer and
 * League. A request goes to Handle with its server's mode, which checks the user id, picks a
 * branch by path and answers with fields joined by "&". Starting a game puts a player into a
 * league and ending it changes the score; ranks are worked out from the scores on each request,
 * not stored. One mutex covers the leagues for both the request handlers and the test's setters
 * and getters.
 */
#include "support/LoopbackLeagueServer.h"

#include <algorithm>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserBattleModeDataNPC.h"

namespace {

// The order here is also the order of servers_, and Settings relies on it when it assigns the
// ports.
constexpr GameMode kModes[3] = {GameMode::Mode_BattleNew, GameMode::Mode_Battle3VS3, GameMode::Mode_BattleSurvival};

// A mode outside kModes falls back to index 0.
int Index(GameMode mode) {
    for (int i = 0; i < 3; ++i)
        if (kModes[i] == mode) return i;
    return 0;
}

std::string Param(const ProtocolServer::Request& r, const char* name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? std::string() : it->second;
}

// stoi throws on empty, non-numeric or out-of-range text, so a missing field and a malformed one
// both read as 0.
int IntParam(const ProtocolServer::Request& r, const char* name) {
    try {
        return std::stoi(Param(r, name));
    } catch (...) {
        return 0;
    }
}

// to_string writes six decimals: 1.5 becomes "1.500000".
std::string Num(double v) {
    std::string s = std::to_string(v);
    return s;
}

}  // namespace

LoopbackLeagueServer::LoopbackLeagueServer() {
    for (int i = 0; i < 3; ++i) {
        const GameMode mode = kModes[i];
        // Creates the mode's entry up front, since GetPlayer and HasPlayer use at(), which throws
        // on a missing key.
        leagues_[mode];
        servers_[i] = std::make_unique<ProtocolServer>(
            [this, mode](const ProtocolServer::Request& r) { return Handle(mode, r); });
    }
}

ProtocolServer& LoopbackLeagueServer::http(GameMode mode) { return *servers_[Index(mode)]; }

nlohmann::json LoopbackLeagueServer::Settings() const {
    nlohmann::json rank = {{"serverType", 0},   {"testAddress", "http://127.0.0.1:1/"}, {"mainAddress", ""},
                           {"gameCode", "tobrel"}, {"boardName", "board2"},              {"boardNamePrev", "board1"}};
    nlohmann::json league = {{"serverType", 0},
                             {"host", "127.0.0.1"},
                             {"portBattleNew", servers_[0]->port()},
                             {"portBattle3VS3", servers_[1]->port()},
                             {"portBattleSurvival", servers_[2]->port()}};
    return {{"rank", rank}, {"league", league}};
}

void LoopbackLeagueServer::SetPlayer(GameMode mode, const std::string& userID, Player player) {
    std::lock_guard lock(mutex_);
    leagues_[mode].players[userID] = std::move(player);
}

// Returns a copy; an unknown id gives a default Player, so use HasPlayer to tell the two apart.
LoopbackLeagueServer::Player LoopbackLeagueServer::GetPlayer(GameMode mode, const std::string& userID) const {
    std::lock_guard lock(mutex_);
    const auto& players = leagues_.at(mode).players;
    auto it = players.find(userID);
    return it == players.end() ? Player{} : it->second;
}

bool LoopbackLeagueServer::HasPlayer(GameMode mode, const std::string& userID) const {
    std::lock_guard lock(mutex_);
    return leagues_.at(mode).players.count(userID) > 0;
}

// Only the running flag changes: scores and leagues stay and games can still be played, but
// getmyrank answers "-1" and getcurrentseasoninfo "0".
void LoopbackLeagueServer::EndSeason(GameMode mode) {
    std::lock_guard lock(mutex_);
    leagues_[mode].season.running = false;
}

// Replaces the whole season record and leaves the players' scores and leagues as they were.
void LoopbackLeagueServer::StartSeason(GameMode mode, int seasonNo, double startTime, double endTime,
                                       double serverTime) {
    std::lock_guard lock(mutex_);
    Season& s = leagues_[mode].season;
    s = {true, seasonNo, "Season " + std::to_string(seasonNo), startTime, endTime, serverTime};
}

void LoopbackLeagueServer::SetLastSeasonResult(GameMode mode, const std::string& userID, LastSeasonResult result) {
    std::lock_guard lock(mutex_);
    leagues_[mode].lastSeason[userID] = result;
}

void LoopbackLeagueServer::ResendLastSeasonResult(bool resend) {
    std::lock_guard lock(mutex_);
    resend_ = resend;
}

std::string LoopbackLeagueServer::NpcRecord(const std::string& nickName) {
    UserBattleModeDataNPC npc;
    npc.nickName = nickName;
    // If encryption fails, the record is an empty string.
    return AES256Cipher::AES_encrypt(RecordToJson(npc), AES256Cipher::LeagueKey()).value_or("");
}

// The rows of one league, best score first. League 0 means not placed yet and yields no rows. The
// stable sort keeps tied players in the order they are stored: scores 30, 10, 30 rank 1, 3, 2.
std::vector<std::pair<std::string, LoopbackLeagueServer::Player>> LoopbackLeagueServer::Board(const League& league,
                                                                                            int leagueNo) const {
    std::vector<std::pair<std::string, Player>> rows;
    for (const auto& [id, p] : league.players)
        if (p.leagueNo == leagueNo && leagueNo != 0) rows.emplace_back(id, p);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.score > b.second.score; });
    return rows;
}

// Ranks start at 1; 0 means the player is unknown or not yet in a league.
int LoopbackLeagueServer::RankOf(const League& league, const std::string& userID) const {
    auto it = league.players.find(userID);
    if (it == league.players.end()) return 0;
    const auto rows = Board(league, it->second.leagueNo);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first == userID) return static_cast<int>(i) + 1;
    return 0;
}

std::string LoopbackLeagueServer::Handle(GameMode mode, const ProtocolServer::Request& r) {
    // Held for the whole request; Board and RankOf take no lock and rely on this one.
    std::lock_guard lock(mutex_);
    League& league = leagues_[mode];
    const std::string id = Param(r, "userID");
    // Applies to every path, so even errormsg gets "0" without a 16-character id.
    if (id.size() != 16) return "0";
    if (r.path == "updateplayerinfo") {
        if (Param(r, "userInfo").empty()) return "0";
        // Stores the record without placing the player in a league: they can be drawn as an
        // opponent, but with rank 0 until they start a game.
        league.players[id].record = Param(r, "userInfo");
        return "1";
    }
    const bool survival = mode == GameMode::Mode_BattleSurvival;
    // Each path works only on servers of its own kind; startgame sent to the survival server falls
    // through to the final "0".
    if ((r.path == "startgame" && !survival) || (r.path == "startgamesurvival" && survival)) {
        Player& me = league.players[id];
        if (me.leagueNo == 0) me.leagueNo = 1;
        std::vector<std::pair<std::string, Player>> others;
        for (const auto& [other, p] : league.players)
            if (other != id && !p.record.empty()) others.emplace_back(other, p);
        // Robots step in when the client asks for them or when no other player has uploaded a
        // record. The reply then starts with "2" instead of "1".
        const bool npc = IntParam(r, "NPCBattle") == 1 || others.empty();
        const std::string head = std::string(npc ? "2" : "1") + "&" + std::to_string(me.leagueNo);
        if (!survival) {
            if (npc) return head + "&" + NpcRecord("Robo") + "&0&0&" + std::to_string(me.score);
            // The opponent is the first stored candidate, whatever their score or league, so a
            // test can foresee the pairing. An opponent of rank 2 and score 30 against a player
            // with 10 ends the reply with "2&30&10".
            const auto& [otherId, p] = others.front();
            return head + "&" + p.record + "&" + std::to_string(RankOf(league, otherId)) + "&" +
                   std::to_string(p.score) + "&" + std::to_string(me.score);
        }
        // The groups are collected first because their number goes in front of them: four robots,
        // or up to four real players, with no robots filling the gaps.
        std::string groups;
        int count = 0;
        if (npc) {
            for (; count < 4; ++count) groups += "&" + NpcRecord("Robo" + std::to_string(count + 1)) + "&0&0";
        } else {
            for (const auto& [otherId, p] : others) {
                if (count == 4) break;
                groups += "&" + p.record + "&" + std::to_string(RankOf(league, otherId)) + "&" + std::to_string(p.score);
                ++count;
            }
        }
        return head + "&" + std::to_string(count) + groups + "&" + std::to_string(me.score);
    }
    if ((r.path == "endgame" && !survival) || (r.path == "endgamesurvival" && survival)) {
        auto it = league.players.find(id);
        if (it == league.players.end() || it->second.leagueNo == 0) return "-1";
        const int result = IntParam(r, "gameResult");
        Player& me = it->second;
        // Survival adds 2 points per place above sixth: result 1 gives 10, result 5 gives 2,
        // result 6 or worse nothing. In the other modes result 1 adds 10 and anything else takes
        // 5, but never below 0, so 3 drops to 0.
        me.score = survival ? me.score + std::max(0, 6 - result) * 2 : std::max(0, me.score + (result == 1 ? 10 : -5));
        // me refers to the stored player, so RankOf already sees the new score.
        return "1&" + std::to_string(me.leagueNo) + "&" + std::to_string(RankOf(league, id)) + "&" +
               std::to_string(me.score);
    }
    if (r.path == "getmyrank") {
        if (!league.season.running) return "-1";
        const int rank = RankOf(league, id);
        if (rank == 0) return "0";
        // The last field is the zero-based page holding this rank; with 10 rows to a page, rank 10
        // is on page 0 and rank 11 on page 1.
        return "1&" + std::to_string(rank) + "&" + std::to_string(league.players[id].score) + "&" +
               std::to_string((rank - 1) / kRowsPerPage);
    }
    if (r.path == "getrankpage") {
        const auto rows = Board(league, IntParam(r, "leagueNo"));
        const int page = IntParam(r, "page");
        // Index of the last page, from the row count divided by the page size and rounded up: with
        // 10 rows to a page, 21 rows give 3 - 1 = 2.
        const int pageMax = static_cast<int>((rows.size() + kRowsPerPage - 1) / kRowsPerPage) - 1;
        if (rows.empty() || page < 0 || page > pageMax) return "0";
        std::string out;
        int count = 0;
        // Ranks come from the position on the whole board, so they carry on across pages.
        for (size_t i = static_cast<size_t>(page) * kRowsPerPage; i < rows.size() && count < kRowsPerPage; ++i, ++count)
            out += "&" + rows[i].first + "&" + std::to_string(i + 1) + "&" + std::to_string(rows[i].second.score) + "&" +
                   rows[i].second.record;
        return "1&" + std::to_string(page) + "&" + std::to_string(pageMax) + "&" + std::to_string(count) + out;
    }
    if (r.path == "getcurrentseasoninfo") {
        const Season& s = league.season;
        if (!s.running) return "0";
        auto p = league.players.find(id);
        const int leagueNo = p == league.players.end() ? 0 : p->second.leagueNo;
        std::string out = "1&" + std::to_string(leagueNo) + "&" + std::to_string(s.seasonNo) + "&" + s.name + "&" +
                          Num(s.startTime) + "&" + Num(s.endTime);
        auto last = league.lastSeason.find(id);
        // The result goes out only while the client names an older season: in season 5, a client
        // sending 4 gets it and one sending 5 gets "&0". A missing seasonNo reads as 0 and counts
        // as older; resend_ skips the check.
        if (last != league.lastSeason.end() && (resend_ || IntParam(r, "seasonNo") < s.seasonNo)) {
            const LastSeasonResult& l = last->second;
            out += "&1&" + std::to_string(l.rank) + "&" + std::to_string(l.rewardType) + "&" +
                   std::to_string(l.rewardAmount);
            // The last season's top three: the best rows of league 1.
            const auto rows = Board(league, 1);
            // The count is sent before the rows, since league 1 may hold fewer than three players.
            const size_t n = std::min<size_t>(3, rows.size());
            out += "&" + std::to_string(n);
            for (size_t i = 0; i < n; ++i)
                out += "&" + rows[i].first + "&" + std::to_string(i + 1) + "&" + std::to_string(rows[i].second.score) +
                       "&" + rows[i].second.record;
        } else {
            out += "&0";
        }
        // The server time comes last in both cases, so its field position depends on whether a
        // result was sent.
        return out + "&" + Num(s.serverTime) + "\n";
    }
    if (r.path == "errormsg") return "";
    return "0";
}
