#pragma once
// The league servers' replies, read strictly: pure functions from the reply text (never empty:
// the client handles the empty reply first) to a typed reply or the reason it could not be read.
// Counts are checked against the fields the reply has before anything is made from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/ReplyFields.h"
#include "online/league/BattleModeRankUserInfo.h"
#include "online/league/BattleModeSeasonInfo.h"
#include "online/league/BattleModeSeasonRewardInfo.h"
#include "online/league/BattleSurvivalModeEnemyInfo.h"

class TableManager;

namespace league_reply {

// Reads the player records of board rows: deciphers them under the league key and checks what
// they hold against the game tables.
struct RowDecoder {
    std::string leagueKey;
    const TableManager* tables = nullptr;  // none: every member is left at 0

    // The row of one group (userID, rank, score, record). An empty record is the row of a player
    // without a profile ("Player", "QZ", no members). None when the record does not decipher or
    // is not a profile. Members whose code is not ten digits or names a character the tables do
    // not have stay at 0; levels are clamped to the tables' level lists; skill levels are not
    // read (0); a country code that is not two letters A-Z is "QZ".
    std::optional<BattleModeRankUserInfo> Decode(std::string_view userID, int rank, int score,
                                                 std::string_view record) const;
    // One member from its ten-digit code; none when it cannot be shown.
    std::optional<UserBattleModeCharacterInfo> DecodeMember(std::string_view code) const;
};

// "updateplayerinfo": the code alone.
struct Code {
    int code = 0;
};
// "startgame": result & leagueNo & opponent & rank & score & myScore (the fields after the code
// only for 1 and 2).
struct StartGame {
    int code = 0;
    int leagueNo = 0;
    std::string opponent;
    int rank = 0;
    int score = 0;
    int myScore = 0;
};
// "startgamesurvival": result & leagueNo & count & count × (record & rank & score) & myScore.
// A survival match has one to four opponents.
struct StartGameSurvival {
    static constexpr int kMaxOpponents = 4;
    int code = 0;
    int leagueNo = 0;
    std::vector<BattleSurvivalModeEnemyInfo> enemies;
    int myScore = 0;
};
// "endgame", "endgamesurvival": 1 & leagueNo & rank & score; other codes alone.
struct EndGame {
    int code = 0;
    int leagueNo = 0;
    int rank = 0;
    int score = 0;
};
// "getmyrank": 1 & rank & score & rankPage; other codes alone.
struct MyRank {
    int code = 0;
    int rank = 0;
    int score = 0;
    int rankPage = 0;
};
// "getrankpage": 1 & pageCurrent & pageMax & count & count × (userID & rank & score & record).
struct RankPage {
    int code = 0;
    int pageCurrent = 0;
    int pageMax = 0;
    std::vector<BattleModeRankUserInfo> rows;
};
// "getcurrentseasoninfo": "0", or 1 & leagueNo & seasonNo & seasonName & startTime & endTime & r
// [& rewardRank & rewardType & rewardAmount & count & count × row] & serverTime.
struct SeasonInfo {
    static constexpr int kMaxTopRows = 3;
    int code = 0;
    int leagueNo = 0;
    BattleModeSeasonInfo season;
    int r = 0;
    BattleModeSeasonRewardInfo reward;  // when r is 1
    std::vector<BattleModeRankUserInfo> top3;  // when r is 1
    double serverTime = 0;
};

Parsed<Code> ParseUpdatePlayerInfo(std::string_view text);
Parsed<StartGame> ParseStartGame(std::string_view text);
Parsed<StartGameSurvival> ParseStartGameSurvival(std::string_view text);
Parsed<EndGame> ParseEndGame(std::string_view text);
Parsed<MyRank> ParseMyRank(std::string_view text);
Parsed<RankPage> ParseRankPage(std::string_view text, const RowDecoder& decoder);
Parsed<SeasonInfo> ParseSeasonInfo(std::string_view text, const RowDecoder& decoder);

}  // namespace league_reply
