/*
 * Turns reply texts into typed structs through ReplyFields, which gives access to the text by
 * field index. The parsers read the code at field 0 first, and the first field that cannot be read
 * ends the parse with a reason naming it. A readable code other than 1 is still a successful
 * parse, so a caller has to check the code before using the other members, which then keep their
 * defaults. ParseRankPage also passes its rows through DecodeRow.
 */
#include "online/rank/RankServerReplies.h"

#include <fmt/format.h>

#include "engine/crypto/Base64.h"
#include "online/ServerNames.h"

namespace rank_reply {

Parsed<CheckUserKey> ParseCheckUserKey(std::string_view text) {
    ReplyFields f(text);
    CheckUserKey r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<CheckUserKey>::Fail(*bad);
    if (r.code == 1) {
        auto n = f.Int(1);
        // A negative number is refused with the same reason as a field that is no number at all.
        if (!n || *n < 0) return Parsed<CheckUserKey>::Fail(ReplyFields::NotNumber(1));
        r.number = std::to_string(*n);
    }
    return Parsed<CheckUserKey>::Ok(r);
}

Parsed<RankScore> ParseRankScore(std::string_view text) {
    ReplyFields f(text);
    RankScore r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<RankScore>::Fail(*bad);
    if (r.code == 1) {
        if (auto bad = f.ReadInts({{1, &r.rank}, {2, &r.score}})) return Parsed<RankScore>::Fail(*bad);
    }
    return Parsed<RankScore>::Ok(r);
}

std::optional<HighscoreRankUserInfo> DecodeRow(std::string_view fullKey, int rank, int score) {
    // Keeps both substr calls below in range. A key of exactly 12 characters passes and leaves an
    // empty nickname part to decode.
    if (fullKey.size() < 12) return std::nullopt;
    auto name = eng::Base64::Decode(fullKey.substr(12));
    if (!name) return std::nullopt;
    HighscoreRankUserInfo row;
    // The whole key is kept, including indexes 0 to 9, which are not interpreted here.
    row.UserKey = std::string(fullKey);
    row.CountryCode = ShownCountryCode(fullKey.substr(10, 2));
    row.UserName = ShownPlayerName(*name);
    row.Rank = rank;
    row.Score = score;
    return row;
}

Parsed<RankPage> ParseRankPage(std::string_view text) {
    ReplyFields f(text);
    RankPage r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<RankPage>::Fail(*bad);
    if (r.code != 1) return Parsed<RankPage>::Ok(std::move(r));
    auto current = f.Int(1), max = f.Int(2), count = f.Int(3);
    if (!current) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(1));
    if (!max) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(2));
    // Once field 3 has been read there are at least 4 fields, so the unsigned size - 4 below
    // cannot wrap. With 10 fields there is room for (10 - 4) / 3 = 2 rows: a count of 3 fails,
    // while a count of 1 passes and the last three fields go unread.
    if (!count) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(3));
    // The count is checked against the reply before anything is made from it.
    if (*count < 0 || static_cast<size_t>(*count) > (f.size() - 4) / 3)
        return Parsed<RankPage>::Fail(fmt::format("row count {} does not match the {} fields", *count, f.size()));
    r.page.pageCurrent = *current;
    r.page.pageMax = *max;
    r.page.rankUserList.reserve(static_cast<size_t>(*count));
    for (int i = 0; i < *count; ++i) {
        // Row 0 takes fields 4, 5 and 6, row 1 takes 7, 8 and 9.
        const size_t at = 4 + 3 * static_cast<size_t>(i);
        auto rank = f.Int(at + 1), score = f.Int(at + 2);
        if (!rank) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(at + 1));
        if (!score) return Parsed<RankPage>::Fail(ReplyFields::NotNumber(at + 2));
        // Text(at) is dereferenced without a test because the count check has already placed the
        // whole row inside the reply.
        auto row = DecodeRow(*f.Text(at), *rank, *score);
        // One bad row fails the whole page; the rows decoded before it are dropped.
        if (!row) return Parsed<RankPage>::Fail(fmt::format("field {} is not a full user key", at));
        r.page.rankUserList.push_back(std::move(*row));
    }
    return Parsed<RankPage>::Ok(std::move(r));
}

Parsed<Code> ParseChangeNickName(std::string_view text) {
    ReplyFields f(text);
    auto code = f.Int(0);
    if (!code) return Parsed<Code>::Fail(ReplyFields::NotNumber(0));
    return Parsed<Code>::Ok({*code, 0});
}

Parsed<Code> ParseSeasonInfo(std::string_view text) {
    ReplyFields f(text);
    Code r;
    if (auto bad = f.ReadInts({{0, &r.code}})) return Parsed<Code>::Fail(*bad);
    if (r.code == 1) {
        if (auto bad = f.ReadInts({{1, &r.value}})) return Parsed<Code>::Fail(*bad);
    }
    return Parsed<Code>::Ok(r);
}

}  // namespace rank_reply
