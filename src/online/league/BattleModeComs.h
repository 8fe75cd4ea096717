#pragma once
// The league front: holds the league state of the three league modes for the whole run and is
// the only way to the league servers. Each request runs as a timed sequence on this persistent
// object, so it outlives the page or popup that asked, and answers through the caller's callback
// exactly once (a callback may be absent). A mode that the operation does not take answers with
// the operation's failure value at once, with an error line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Immortal.h"
#include "data/types/GameMode.h"
#include "online/ReplyOrder.h"
#include "online/league/BattleModeData.h"
#include "online/league/BattleModeNetManager.h"

class BattleModeComs : public Immortal<BattleModeComs> {
public:
    using ResultCallback = BattleModeNetManager::ResultCallback;
    using StartGameCallback = BattleModeNetManager::StartGameCallback;
    using StartGameSurvivalCallback = BattleModeNetManager::StartGameSurvivalCallback;
    using EndGameCallback = BattleModeNetManager::EndGameCallback;
    using RankListCallback = BattleModeNetManager::RankListCallback;

    // How long a my-rank answer is reused, in real seconds.
    static constexpr double kMyRankCacheSeconds = 60.0;

    // The league state of mode 4, 5 or 6; none for any other mode.
    BattleModeData* GetData(GameMode mode);

    // Uploads the player's league record; 1 when stored, 0 for a failure.
    void RequestUpdateMyInfo(GameMode mode, const std::string& userID, const std::string& userInfo,
                             ResultCallback sendResult);
    // Modes 4 and 5: an opponent. 1 another player (with the record), 2 a computer opponent (a
    // record holding its nickname); other values with no record, 0 for a failure.
    void RequestStartGame(GameMode mode, const std::string& userID, int totalLevel, StartGameCallback sendResult);
    // The survival opponents: 1 players, 2 computer opponents; other values with no list.
    void RequestStartGameSurvival(const std::string& userID, int totalLevel, StartGameSurvivalCallback sendResult);
    // Reports a finished match: 1 recorded (with the new rank and score); -1 when the server had
    // no place for the player; 0 for a failure.
    void RequestEndGame(GameMode mode, const std::string& userID, int gameResult, EndGameCallback sendResult);
    // The player's rank; reused from the league state within 60 real seconds of the last answer.
    void RequestGetMyRank(GameMode mode, const std::string& userID, ResultCallback sendResult);
    // One board page: pageDir -1 puts it above the loaded rows, other values below. 1 with the
    // mode's rows; 0 no board; -1 a failure.
    void RequestGetRankList(GameMode mode, const std::string& userID, int page, int pageDir,
                            RankListCallback sendResult);
    // The running season: 1 a new last-season result arrived (its reward granted); 0 no news;
    // -1 a failure.
    void RequestBattleModeSeasonInfo(GameMode mode, const std::string& userID, int seasonNo,
                                     ResultCallback sendResult);
    void RequestSendError(GameMode mode, const std::string& userID, const std::string& error);

    BattleModeData battleModeNewData;
    BattleModeData battleMode3VS3Data;
    BattleModeData battleModeSurvivalData;

private:
    // The task's target for a league mode; none (with an error line) for another mode.
    std::optional<BattleModeNetManager::Target> Target(GameMode mode, const char* operation);

    ReplyOrder order_;
};
