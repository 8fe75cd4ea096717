/*
 * Feeds literal server replies, fields joined by "&", to the rank parsers and checks the values or
 * the refusal that comes out. The splitter and number readers are tried first, then the short
 * replies, then the board page, whose rows are triples of key, rank and score. A result carries a
 * reply that may be absent, and an error text for that case.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "online/ReplyFields.h"
#include "online/rank/RankServerReplies.h"

using namespace rank_reply;

namespace {

// Ten filler characters, the country, then the name in Base64, whose alphabet has no "&", so no
// name can add a field to the reply.
std::string FullKey(const std::string& country, const std::string& name) {
    return "ABCDEFGHIJ" + country + eng::Base64::Encode(name);
}

}  // namespace

TEST(ReplyFieldsTest, NumbersAreStrictDecimalsWithSignAndSpace) {
    struct Case {
        const char* field;
        std::optional<int> value;
    };
    // The whole field must be a number that fits an int: 2147483647 is read, one more is refused
    // rather than wrapped or clamped. Space and newline around the number are skipped.
    const Case cases[] = {{"12", 12},      {" -3\n", -3},       {"+7", 7},          {"", std::nullopt},
                          {"-", std::nullopt}, {"1.5", std::nullopt}, {"0x10", std::nullopt}, {"12a", std::nullopt},
                          {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
                          {"99999999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ReplyFields::ParseInt(c.field), c.value) << c.field;
    EXPECT_EQ(ReplyFields::ParseNumber(" 12.25\r\n"), 12.25);
    EXPECT_EQ(ReplyFields::ParseNumber("-3"), -3.0);
    // Exponents, infinity and NaN are refused here, though strtod would take them.
    for (const char* bad : {"1e5", "inf", "nan", ".", "1.2.3", ""}) EXPECT_FALSE(ReplyFields::ParseNumber(bad)) << bad;
    // Every "&" splits, empty fields included.
    ReplyFields f("1&&3&");
    EXPECT_EQ(f.size(), 4u);
    EXPECT_EQ(f.Text(1), "");
    // An empty field is present but holds no number, while index 4 is past the four fields.
    EXPECT_FALSE(f.Int(1));
    EXPECT_FALSE(f.Has(4));
}

TEST(RankServerRepliesTest, ScoreAndRankReplies) {
    struct Case {
        const char* text;
        bool ok;
        int code, rank, score;
    };
    // Code 1 must bring rank and score; codes 0 and 2 stand alone and leave both at zero. A
    // further field is ignored, but a number that overflows refuses the whole reply.
    const Case cases[] = {
        {"1&4&250", true, 1, 4, 250},  {"1&4&250&extra", true, 1, 4, 250}, {"1&4&250\n", true, 1, 4, 250},
        {"0", true, 0, 0, 0},          {"2", true, 2, 0, 0},                {"1", false, 0, 0, 0},
        {"1&4", false, 0, 0, 0},       {"1&x&250", false, 0, 0, 0},         {"<html>", false, 0, 0, 0},
        {"1&4&99999999999", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto parsed = ParseRankScore(c.text);
        ASSERT_EQ(parsed.reply.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(parsed.reply->code, c.code) << c.text;
        EXPECT_EQ(parsed.reply->rank, c.rank) << c.text;
        EXPECT_EQ(parsed.reply->score, c.score) << c.text;
    }
    EXPECT_EQ(ParseCheckUserKey("1&17")->number, "17");
    EXPECT_EQ(ParseCheckUserKey("-1")->code, -1);
    EXPECT_FALSE(ParseCheckUserKey("1&").reply);
    EXPECT_EQ(ParseSeasonInfo("1&6")->value, 6);
    EXPECT_FALSE(ParseSeasonInfo("1").reply);
    EXPECT_EQ(ParseChangeNickName("5")->code, 5);
}

TEST(RankServerRepliesTest, BoardPageRowsAreDecodedAndCountsChecked) {
    // The second name hides a filtered word in mixed case; the whole name is replaced, not just
    // the word.
    const std::string kim = FullKey("KR", "Kim"), rude = FullKey("us", "xFuCkx");
    auto parsed = ParseRankPage("1&0&2&2&" + kim + "&1&900&" + rude + "&2&800\n");
    ASSERT_TRUE(parsed.reply) << parsed.error;
    const HighscoreRankInfo& page = parsed.reply->page;
    EXPECT_EQ(page.pageMax, 2);
    ASSERT_EQ(page.rankUserList.size(), 2u);
    EXPECT_EQ(page.rankUserList[0].UserName, "Kim");
    EXPECT_EQ(page.rankUserList[0].CountryCode, "KR");
    EXPECT_EQ(page.rankUserList[0].UserKey, kim);
    EXPECT_EQ(page.rankUserList[1].UserName, "Player");
    EXPECT_EQ(page.rankUserList[1].CountryCode, "QZ");  // not two capitals
    EXPECT_EQ(page.rankUserList[1].Score, 800);

    EXPECT_TRUE(ParseRankPage("1&0&0&0")->page.rankUserList.empty());
    EXPECT_EQ(ParseRankPage("0")->code, 0);
    // A key of exactly 12 characters is a player with an empty name.
    EXPECT_EQ(ParseRankPage("1&0&0&1&ABCDEFGHIJKR&1&5")->page.rankUserList.at(0).UserName, "");
    // Each entry refuses the whole page instead of losing one row. In the first, three rows would
    // need nine fields after the count and three are there.
    const std::string bad[] = {
        "1&0&2&3&" + kim + "&1&900",          // more rows than fields
        "1&0&2&-1",                            // negative count
        "1&0&2&99999999&" + kim + "&1&900",   // huge count
        "1&0&2&1&SHORTKEY&1&900",              // key shorter than 12
        "1&0&2&1&ABCDEFGHIJKR%%%&1&900",       // name part not Base64
        "1&0&2&1&" + kim + "&one&900",         // rank not a number
        "1&0&x&0",
    };
    for (const std::string& text : bad) {
        auto p = ParseRankPage(text);
        EXPECT_FALSE(p.reply) << text;
        // The reason names positions only, never a key.
        EXPECT_EQ(p.error.find("ABCDEFGHIJ"), std::string::npos) << p.error;
    }
}

// The id is the player's own choice: a name longer than a nickname can be reaches the board cut
// to 14 UTF-16 units (whole characters), and the word filter still reads the whole name.
TEST(RankServerRepliesTest, NamesFromTheServerAreCutToWhatANicknameCanBe) {
    const std::string huge(200000, 'W');
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    // The limit counts units, not bytes: five Korean syllables take 15 bytes but 5 units, so a
    // space and eight digits still fit. Twelve letters and the emoji make 14; with thirteen it
    // would be 15, so the emoji goes. In the last entry the filtered word starts at the 21st
    // letter, past the cut.
    const struct {
        std::string sent;
        std::string shown;
    } cases[] = {
        {huge, std::string(14, 'W')},
        {"Fourteen chars", "Fourteen chars"},
        {"Fifteen chars!!", "Fifteen chars!"},
        {"abcdefghijkl" + emoji + "x", "abcdefghijkl" + emoji},
        {"abcdefghijklm" + emoji, "abcdefghijklm"},  // the pair would pass the limit
        {"\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94 0123456789", "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94 01234567"},
        {std::string(20, 'a') + "FUCK", "Player"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseRankPage("1&0&0&1&" + FullKey("KR", c.sent) + "&1&900");
        ASSERT_TRUE(parsed.reply) << parsed.error;
        EXPECT_EQ(parsed.reply->page.rankUserList.at(0).UserName, c.shown) << c.shown;
    }
}
