#pragma once
// The rank server's replies, read strictly: pure functions from the reply text (never empty:
// the client handles the empty reply before reading) to a typed reply or the reason it could not
// be read. Each reply starts with its result code; the fields after it are read only for the
// codes that carry them.
#include <optional>
#include <string>
#include <string_view>

#include "online/ReplyFields.h"
#include "online/rank/HighscoreRankInfo.h"

namespace rank_reply {

// "checkUserKey": 1 & the new player's number; other codes alone.
struct CheckUserKey {
    int code = 0;
    std::optional<std::string> number;
};
// "sendscore", "getmyrank" (current or previous season): 1 & rank & score; other codes alone.
struct RankScore {
    int code = 0;
    int rank = 0;
    int score = 0;
};
// "getrankpage": 1 & pageCurrent & pageMax & count & count × (full key & rank & score).
struct RankPage {
    int code = 0;
    HighscoreRankInfo page;
};
// "changeNickName": the code alone. "getcurrentseasoninfo": 1 & n.
struct Code {
    int code = 0;
    int value = 0;
};

Parsed<CheckUserKey> ParseCheckUserKey(std::string_view text);
Parsed<RankScore> ParseRankScore(std::string_view text);
Parsed<RankPage> ParseRankPage(std::string_view text);
Parsed<Code> ParseChangeNickName(std::string_view text);
Parsed<Code> ParseSeasonInfo(std::string_view text);

// A board row from its full key: the country code at indexes 10 and 11 (two letters A-Z, else
// "QZ"), the Base64 nickname from index 12. None for a key shorter than 12 characters or a
// nickname part that is not Base64.
std::optional<HighscoreRankUserInfo> DecodeRow(std::string_view fullKey, int rank, int score);

}  // namespace rank_reply
