#pragma once
// The rank server's client: checks new user keys, sends the rank points of finished matches,
// reads the player's rank and board pages and moves the board entry on a nickname change. It
// keeps the player's last known rank and score for the lobby and the result popups.
//
// Every request runs as a timed sequence on this object and calls back exactly once when a
// callback is given: a reply that cannot be used (not readable, a code the request does not
// list, an id too short to send) answers with the request's failure value, and the HTTP layer
// bounds every wait. A reply arriving after the reply to a newer request that writes the same
// state is not applied and answers as a failure. Keys and replies holding keys are never logged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/net/HttpForm.h"
#include "online/ServerExchange.h"
#include "online/ReplyOrder.h"
#include "online/ServerSettings.h"
#include "online/rank/HighscoreRankInfo.h"

class RankDataManager : public SceneSingleton<RankDataManager> {
public:
    using ResultCallback = std::function<void(int result)>;
    using CheckUserKeyCallback = std::function<void(int result, std::optional<std::string> number)>;
    using RankListCallback = std::function<void(const HighscoreRankInfo* page)>;
    using PrevSeasonCallback = std::function<void(int rank, int score)>;

    // Takes its settings from the game's "servers" settings.
    void OnCreate() override;
    // Points the client at the servers of these settings.
    void Configure(const ServerSettings& settings);

    int GetMyRankPrev() const { return myRankPrev; }
    int GetMyRank() const { return myRank; }
    int GetMyScore() const { return myScore; }
    // Another record took the player's place (a reset, a cloud load): the old one's rank and
    // score are forgotten, also those of replies still on the way.
    void ForgetMyStanding();
    // The kept board page, refilled by every page answer; none before the first.
    const std::optional<HighscoreRankInfo>& GetRankList() const { return rankList; }

    // (1, number) when the key is free and registered; (code, none) otherwise, 0 for a failure.
    void RequestCheckUserKey(const std::string& userKey, CheckUserKeyCallback sendResult);
    // 1 when the score was taken; 0 otherwise (also for an id of 13 characters or fewer, refused
    // without a request).
    void RequestSendScore(const std::string& userID, int score, ResultCallback sendResult);
    // The player's rank; 0 when there is none or the request failed.
    void RequestGetMyRank(const std::string& userID, ResultCallback sendResult);
    // The kept page, or none for no board or a failure. Callers copy the rows they keep.
    void RequestGetRankList(const std::string& userID, int page, RankListCallback sendResult);
    // The server's code (1: moved); 0 for a failure.
    void RequestChangeNickName(const std::string& userIDPrev, const std::string& userIDNew, ResultCallback sendResult);
    // Whether the current board has an entry under the id, for a rename whose answer was lost:
    // its rank when it has one, 0 when the server says it has none, none when no readable answer
    // came. Keeps nothing.
    void RequestFindEntry(const std::string& userID, std::function<void(std::optional<int> rank)> sendResult);
    // (rank, score) on the previous board; (0, 0) when there is none or it failed.
    void RequestGetPrevSeason(const std::string& userID, PrevSeasonCallback sendResult);
    // The server's season number; 0 when there is none or it failed.
    void RequestGetSeasonInfo(ResultCallback sendResult);

    // Settings of the screen.
    std::string GameCode;
    std::string BoardNamePrev;
    std::string BoardName;
    RankServerType serverType = RankServerType::Server_Main;
    std::string ServerAddress;

private:
    void Start(const std::string& path, const eng::HttpForm& form, int attempts,
               std::function<void(const ServerOutcome&)> handle);

    int myRankPrev = 0;
    int myRank = 0;
    int myScore = 0;
    std::optional<HighscoreRankInfo> rankList;
    ReplyOrder order_;
};
