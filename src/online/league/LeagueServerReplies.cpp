/*
 * Turns the league servers' reply texts into typed replies. Each parser splits the text into
 * fields and reads the result code from field 0; a code that carries nothing more ends the parse
 * there, as a success. Otherwise the numbered fields are checked before they are used, and a bad
 * one fails the parse with a reason. Lists first pass their count through CountFits; board rows
 * then go through ReadRows, where a RowDecoder makes each one. No state is kept between calls.
 */
#include "online/league/LeagueServerReplies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserBattleModeData.h"
#include "data/tables/TableManager.h"
#include "online/ServerNames.h"

namespace league_reply {

namespace {

// Reads `count` board rows of four fields from `at` on; false with the reason on failure.
bool ReadRows(const ReplyFields& f, size_t at, int count, const RowDecoder& decoder,
              std::vector<BattleModeRankUserInfo>& rows, std::string& why) {
    // The count has already passed CountFits, so a reply that merely claims a huge number of rows
    // cannot make this reserve memory for them.
    rows.reserve(static_cast<size_t>(count));
    // With at = 4, the first row is fields 4 to 7 and the second 8 to 11.
    for (int i = 0; i < count; ++i, at += 4) {
        auto rank = f.Int(at + 1), score = f.Int(at + 2);
        auto userID = f.Text(at), record = f.Text(at + 3);
        if (!userID || !record) {
            why = fmt::format("field {} is missing", at);
            return false;
        }
        if (!rank) return why = ReplyFields::NotNumber(at + 1), false;
        if (!score) return why = ReplyFields::NotNumber(at + 2), false;
        auto row = decoder.Decode(*userID, *rank, *score, *record);
        // One bad record fails the whole list. Rows already pushed are dropped with the reply the
        // caller gives up, so no board is shown with gaps.
        if (!row) return why = fmt::format("field {} is not a player record", at + 3), false;
        rows.push_back(std::move(*row));
    }
    return true;
}

// The count at `index` is a number from 0 to max whose groups of `width` fields fit the reply
// from `first` on, with `after` fields still to follow.
bool CountFits(const ReplyFields& f, std::optional<int> count, size_t first, size_t width, size_t after, int min,
               int max) {
    // A count that is not a number fails here too, which is why callers may dereference it after a
    // true result.
    if (!count || *count < min || *count > max) return false;
    // A rank page of 2 rows needs 4 + 4 * 2 + 0 = 12 fields; with 11 it is refused. Fields beyond
    // the needed ones are accepted.
    const size_t need = first + width * static_cast<size_t>(*count) + after;
    return need <= f.size();
}

}  // namespace

// Reads the code as two-digit groups. "0312050700" gives character 3, level 12, weapon level 5 and
// skill 7; the last two digits are checked to be digits but not used. Without tables, or with a
// character they do not know, there is no member.
std::optional<UserBattleModeCharacterInfo> RowDecoder::DecodeMember(std::string_view code) const {
    if (code.size() != 10 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    auto two = [&](size_t at) { return (code[at] - '0') * 10 + (code[at + 1] - '0'); };
    if (!tables) return std::nullopt;
    UserBattleModeCharacterInfo m;
    m.characterNo = two(0);
    const TableCharacterInfo* character = tables->GetCharacterInfo(m.characterNo);
    if (!character) return std::nullopt;
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the
    // bounds cross. With 30 levels, 45 becomes 30 and 0 becomes 1; an empty or missing list gives
    // level 1.
    auto clampLevel = [](int lv, size_t levels) { return std::clamp(lv, 1, std::max(1, static_cast<int>(levels))); };
    const auto* upgrades = tables->CharacterUpgradeList.Find(m.characterNo);
    m.characterLv = clampLevel(two(2), upgrades ? upgrades->size() : 1);
    // The weapon is not in the code: it follows from the character's table row, and the code only
    // brings its level.
    const auto* weapon = tables->WeaponList.Find(character->WeaponNo);
    m.weaponLv = clampLevel(two(4), weapon ? weapon->size() : 1);
    const int skillNo = two(6);
    // A skill the tables do not know becomes 0, which is also the code's own value for no skill;
    // the member itself is kept.
    m.skillNo = skillNo != 0 && tables->SkillList.Find(skillNo) ? skillNo : 0;
    m.skillLv = 0;  // the board shows no skill levels of other players
    return m;
}

std::optional<BattleModeRankUserInfo> RowDecoder::Decode(std::string_view userID, int rank, int score,
                                                         std::string_view record) const {
    BattleModeRankUserInfo row;
    row.UserID = std::string(userID);
    row.Rank = rank;
    row.Score = score;
    // Rank and score come from the reply itself, not from the record, so they are already in the
    // row when it returns here.
    if (record.empty()) {
        row.UserName = "Player";
        row.CountryCode = "QZ";
        return row;
    }
    auto json = AES256Cipher::AES_decrypt(record, leagueKey);
    if (!json) return std::nullopt;
    auto profile = RecordFromJson<UserBattleModeData>(*json);
    if (!profile) return std::nullopt;
    row.UserName = ShownPlayerName(profile->nickName);
    row.CountryCode = ShownCountryCode(profile->countryCode);
    const std::string* codes[3] = {&profile->character01, &profile->character02, &profile->character03};
    UserBattleModeCharacterInfo* members[3] = {&row.characterInfo01, &row.characterInfo02, &row.characterInfo03};
    // Each code fills the slot of its own position. If the second code is empty or cannot be read,
    // the second member stays at its defaults while the first and third keep their places.
    for (int i = 0; i < 3; ++i) {
        if (codes[i]->empty()) continue;
        if (auto m = DecodeMember(*codes[i])) *members[i] = *m;
    }
    return row;
}

Parsed<Code> ParseUpdatePlayerInfo(std::string_view text) {
    ReplyFields f(text);
    auto code = f.Int(0);
    if (!code) return Parsed<Code>::Fail(ReplyFields::NotNumber(0));
    return Parsed<Code>::Ok({*code});
}

Parsed<StartGame> ParseStartGame(std::string_view text) {
    ReplyFields f(text);
    StartGame r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<StartGame>::Fail(*bad);
    // Any other code is still a successful parse with the remaining fields at 0 or empty, so the
    // caller must look at the code before using them.
    if (r.code != 1 && r.code != 2) return Parsed<StartGame>::Ok(std::move(r));
    auto leagueNo = f.Int(1), rank = f.Int(3), score = f.Int(4), myScore = f.Int(5);
    if (!leagueNo) return Parsed<StartGame>::Fail(ReplyFields::NotNumber(1));
    auto opponent = f.Text(2);
    // An empty opponent fails as a missing one does: a started match cannot do without the record.
    if (!opponent || opponent->empty()) return Parsed<StartGame>::Fail("field 2 is missing or empty");
    if (!rank) return Parsed<StartGame>::Fail(ReplyFields::NotNumber(3));
    if (!score) return Parsed<StartGame>::Fail(ReplyFields::NotNumber(4));
    if (!myScore) return Parsed<StartGame>::Fail(ReplyFields::NotNumber(5));
    r.leagueNo = *leagueNo;
    r.opponent = std::string(*opponent);
    r.rank = *rank;
    r.score = *score;
    r.myScore = *myScore;
    return Parsed<StartGame>::Ok(std::move(r));
}

Parsed<StartGameSurvival> ParseStartGameSurvival(std::string_view text) {
    ReplyFields f(text);
    StartGameSurvival r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<StartGameSurvival>::Fail(*bad);
    if (r.code != 1 && r.code != 2) return Parsed<StartGameSurvival>::Ok(std::move(r));
    auto leagueNo = f.Int(1), count = f.Int(2);
    if (!leagueNo) return Parsed<StartGameSurvival>::Fail(ReplyFields::NotNumber(1));
    // The arguments say that groups of 3 start at field 3, that one field follows them, and that
    // the count is 1 to 4. Two opponents need 3 + 3 * 2 + 1 = 10 fields. A count of 0 is refused,
    // as a match needs an opponent.
    if (!CountFits(f, count, 3, 3, 1, 1, StartGameSurvival::kMaxOpponents))
        return Parsed<StartGameSurvival>::Fail(fmt::format("opponent count does not fit the {} fields", f.size()));
    r.leagueNo = *leagueNo;
    size_t at = 3;
    for (int i = 0; i < *count; ++i, at += 3) {
        auto rank = f.Int(at + 1), score = f.Int(at + 2);
        auto record = f.Text(at);
        if (!record || record->empty()) return Parsed<StartGameSurvival>::Fail(fmt::format("field {} is empty", at));
        if (!rank) return Parsed<StartGameSurvival>::Fail(ReplyFields::NotNumber(at + 1));
        if (!score) return Parsed<StartGameSurvival>::Fail(ReplyFields::NotNumber(at + 2));
        r.enemies.push_back({std::string(*record), *rank, *score});
    }
    // The loop has left at just behind the last opponent: with two of them the player's own score
    // is field 9.
    auto myScore = f.Int(at);
    if (!myScore) return Parsed<StartGameSurvival>::Fail(ReplyFields::NotNumber(at));
    r.myScore = *myScore;
    return Parsed<StartGameSurvival>::Ok(std::move(r));
}

Parsed<EndGame> ParseEndGame(std::string_view text) {
    ReplyFields f(text);
    EndGame r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<EndGame>::Fail(*bad);
    // Only code 1 brings the standing here; code 2 is not a second success as it is for the start
    // replies.
    if (r.code != 1) return Parsed<EndGame>::Ok(r);
    if (auto bad = f.ReadInts({{1, &r.leagueNo}, {2, &r.rank}, {3, &r.score}})) return Parsed<EndGame>::Fail(*bad);
    return Parsed<EndGame>::Ok(r);
}

Parsed<MyRank> ParseMyRank(std::string_view text) {
    ReplyFields f(text);
    MyRank r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<MyRank>::Fail(*bad);
    if (r.code != 1) return Parsed<MyRank>::Ok(r);
    if (auto bad = f.ReadInts({{1, &r.rank}, {2, &r.score}, {3, &r.rankPage}})) return Parsed<MyRank>::Fail(*bad);
    return Parsed<MyRank>::Ok(r);
}

Parsed<RankPage> ParseRankPage(std::string_view text, const RowDecoder& decoder) {
    ReplyFields f(text);
    RankPage r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<RankPage>::Fail(*bad);
    if (r.code != 1) return Parsed<RankPage>::Ok(std::move(r));
    auto current = f.Int(1), max = f.Int(2), count = f.Int(3);
    if (!current) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(1));
    if (!max) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(2));
    // No fixed limit applies to a page, so the fields present are the only bound on the count. A
    // count of 0 is valid and gives an empty page.
    if (!CountFits(f, count, 4, 4, 0, 0, INT32_MAX))
        return Parsed<RankPage>::Fail(fmt::format("row count does not fit the {} fields", f.size()));
    r.pageCurrent = *current;
    r.pageMax = *max;
    std::string why;
    if (!ReadRows(f, 4, *count, decoder, r.rows, why)) return Parsed<RankPage>::Fail(why);
    return Parsed<RankPage>::Ok(std::move(r));
}

Parsed<SeasonInfo> ParseSeasonInfo(std::string_view text, const RowDecoder& decoder) {
    ReplyFields f(text);
    SeasonInfo r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<SeasonInfo>::Fail(*bad);
    if (r.code != 1) return Parsed<SeasonInfo>::Ok(std::move(r));
    auto leagueNo = f.Int(1), seasonNo = f.Int(2);
    // The two times are read as doubles, like the server time at the end, so that they can be
    // compared on one clock.
    auto start = f.Number(4), end = f.Number(5);
    auto result = f.Int(6);
    if (!leagueNo) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(1));
    if (!seasonNo) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(2));
    // The name is checked for presence here because it is dereferenced below without a further
    // test.
    if (!f.Has(3)) return Parsed<SeasonInfo>::Fail("field 3 is missing");
    if (!start) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(4));
    if (!end) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(5));
    if (!result) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(6));
    r.leagueNo = *leagueNo;
    r.season = {*seasonNo, std::string(*f.Text(3)), *start, *end};
    r.r = *result;
    // The place of the server time depends on r. Without a reward it is field 7, directly after r;
    // with one it moves behind the reward and the top rows.
    size_t at = 7;
    if (r.r == 1) {
        auto rewardRank = f.Int(7), rewardType = f.Int(8), rewardAmount = f.Int(9), count = f.Int(10);
        if (!rewardRank) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(7));
        if (!rewardType) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(8));
        if (!rewardAmount) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(9));
        // The 1 reserves a field for the server time behind the rows. Three rows need 11 + 4 * 3 +
        // 1 = 24 fields.
        if (!CountFits(f, count, 11, 4, 1, 0, SeasonInfo::kMaxTopRows))
            return Parsed<SeasonInfo>::Fail(fmt::format("top row count does not fit the {} fields", f.size()));
        r.reward = {*rewardRank, *rewardType, *rewardAmount};
        std::string why;
        if (!ReadRows(f, 11, *count, decoder, r.top3, why)) return Parsed<SeasonInfo>::Fail(why);
        // With three rows the server time is field 23, with none field 11.
        at = 11 + 4 * static_cast<size_t>(*count);
    }
    auto serverTime = f.Number(at);
    if (!serverTime) return Parsed<SeasonInfo>::Fail(ReplyFields::NotNumber(at));
    r.serverTime = *serverTime;
    return Parsed<SeasonInfo>::Ok(std::move(r));
}

}  // namespace league_reply
