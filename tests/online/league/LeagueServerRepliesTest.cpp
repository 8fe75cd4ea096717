/*
 * Checks how league replies, fields joined by "&", are parsed and how the player records inside
 * them are decoded. Record builds an encrypted record like those a server sends, and RowDecoder
 * opens it with the league key and holds its contents against the small tables. The parsers return
 * either a reply or an error. Bad values inside a readable record are corrected, while a wrong
 * field count or an unreadable record refuses the whole reply.
 */
#include <gtest/gtest.h>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserBattleModeData.h"
#include "online/OnlineFixture.h"
#include "online/league/LeagueServerReplies.h"

using namespace league_reply;

namespace {

// Each character code is five two-digit numbers: character, level, weapon level, skill, skill
// level. An empty code leaves that slot without a character.
std::string Record(const std::string& name, const std::string& country, const std::string& c1,
                   const std::string& c2 = "", const std::string& c3 = "") {
    UserBattleModeData p;
    p.nickName = name;
    p.countryCode = country;
    p.character01 = c1;
    p.character02 = c2;
    p.character03 = c3;
    // value() throws if the encryption failed, so a broken helper can't pass as an empty record.
    return AES256Cipher::AES_encrypt(RecordToJson(p), AES256Cipher::LeagueKey()).value();
}

}  // namespace

class LeagueServerRepliesTest : public OnlineFixture {
protected:
    RowDecoder decoder;
    void SetUp() override {
        OnlineFixture::SetUp();
        // Built after the base SetUp, which loads the tables that the decoder looks things up in.
        decoder = {AES256Cipher::LeagueKey(), TableManager::instance()};
    }
};

TEST_F(LeagueServerRepliesTest, RowsAreCheckedAgainstTheTables) {
    // Character 2 at level 7 (the table has 3), weapon 1, skill 2 at level 5; character 9 is not
    // in the table; character 3 has an unknown skill 8; a short code.
    auto row = decoder.Decode("P1", 4, 120, Record("xXfUcKx", "kr", "0207010205", "0901010000", "0302020805"));
    ASSERT_TRUE(row);
    // The name in the record is not accepted and gives way to the same default that an empty
    // record gets.
    EXPECT_EQ(row->UserName, "Player");
    // A lower-case country code is not turned into upper case; it is replaced by the default.
    EXPECT_EQ(row->CountryCode, "QZ");
    EXPECT_EQ(row->Rank, 4);
    const UserBattleModeCharacterInfo& a = row->characterInfo01;
    // 0207010205 reads as character 2, level 7, weapon 1, skill 2, skill level 5. The level drops
    // to the table's highest, 3, but a skill level missing from the table becomes 0.
    EXPECT_EQ(std::vector<int>({a.characterNo, a.characterLv, a.weaponLv, a.skillNo, a.skillLv}),
              std::vector<int>({2, 3, 1, 2, 0}));
    // An unknown character empties its own slot only; the row and the third slot remain.
    EXPECT_EQ(row->characterInfo02.characterNo, 0);
    EXPECT_EQ(row->characterInfo03.characterNo, 3);
    // An unknown skill costs the character its skill, not its place.
    EXPECT_EQ(row->characterInfo03.skillNo, 0);
    // Eight digits instead of ten: the slot is left empty, yet the row is still returned.
    EXPECT_EQ(decoder.Decode("P", 1, 1, Record("Kim", "KR", "01010100"))->characterInfo01.characterNo, 0);

    // An empty record is valid and gives a row with default name and country, unlike the
    // unreadable records below, which give no row.
    auto empty = decoder.Decode("P2", 5, 0, "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->UserName, "Player");
    EXPECT_EQ(empty->CountryCode, "QZ");
    // Not Base64, not under the league key, not a profile.
    EXPECT_FALSE(decoder.Decode("P3", 1, 1, "%%%"));
    EXPECT_FALSE(decoder.Decode("P3", 1, 1, AES256Cipher::AES_encrypt("{}", "0123456789abcdef0123456789abcdef").value()));
    // Decrypts properly, but the text is a JSON array where an object is needed.
    EXPECT_FALSE(decoder.Decode("P3", 1, 1, AES256Cipher::AES_encrypt("[1]", AES256Cipher::LeagueKey()).value()));
}

TEST_F(LeagueServerRepliesTest, GrammarsOfTheShortReplies) {
    struct Case {
        std::string text;
        bool ok;
    };
    // Encrypted records are Base64 text, which has no "&", so one always fills exactly one field.
    const std::string npc = Record("Robo", "", "");
    // A failure code such as 0 or -1 is a complete reply on its own, while a success code needs
    // all its fields. One field too few, an empty opponent record or a number with a fraction is
    // refused.
    const std::vector<std::pair<std::string, std::vector<Case>>> grammars = {
        {"startgame",
         {{"1&3&" + npc + "&2&50&40", true}, {"2&3&" + npc + "&0&0&40\n", true}, {"0", true}, {"5", true},
          {"1&3&" + npc + "&2&50", false}, {"2&3&&0&0&40", false}, {"1&x&r&2&50&40", false}, {"", false}}},
        {"survival",
         {{"2&1&2&" + npc + "&0&0&" + npc + "&0&0&30", true}, {"3", true},
          {"2&1&2&" + npc + "&0&0&30", false},             // fewer groups than the count
          {"2&1&0&30", false},                             // no opponents
          {"2&1&5&a&0&0&b&0&0&c&0&0&d&0&0&e&0&0&30", false},  // more than four
          {"2&1&1&" + npc + "&0&0", false}}},             // no myScore
        {"endgame", {{"1&2&7&90", true}, {"-1", true}, {"0", true}, {"1&2&7", false}, {"1&2&7.5&90", false}}},
        {"myrank", {{"1&7&90&2", true}, {"-1", true}, {"1", false}, {"1&7&90", false}}},
    };
    for (const auto& [name, cases] : grammars) {
        for (const Case& c : cases) {
            // Starts as false, so a grammar name that matches no branch would fail its valid
            // cases.
            bool ok = false;
            if (name == "startgame") ok = ParseStartGame(c.text).reply.has_value();
            if (name == "survival") ok = ParseStartGameSurvival(c.text).reply.has_value();
            if (name == "endgame") ok = ParseEndGame(c.text).reply.has_value();
            if (name == "myrank") ok = ParseMyRank(c.text).reply.has_value();
            EXPECT_EQ(ok, c.ok) << name << ": " << c.text.substr(0, 40);
        }
    }
    // The fields are code 2, league 3, the record, 0, 0, and last the player's own score, 40.
    auto start = ParseStartGame("2&3&" + npc + "&0&0&40");
    EXPECT_EQ(start->opponent, npc);
    EXPECT_EQ(start->myScore, 40);
    // After the opponent count of 1 come the record, 4 and the opponent's score 60; the closing 30
    // is the player's own score.
    EXPECT_EQ(ParseStartGameSurvival("1&1&1&" + npc + "&4&60&30")->enemies.at(0).score, 60);
}

TEST_F(LeagueServerRepliesTest, BoardPagesAndSeasonRepliesReadToTheirEnd) {
    const std::string kim = Record("Kim", "KR", "0102010101"), lee = Record("Lee", "US", "0403030000");
    // The fourth field, 2, is the number of rows. Each row takes four fields: id, rank, score and
    // record.
    auto page = ParseRankPage("1&0&4&2&ID1&1&300&" + kim + "&ID2&2&200&" + lee, decoder);
    ASSERT_TRUE(page) << page.error;
    ASSERT_EQ(page->rows.size(), 2u);
    EXPECT_EQ(page->rows[1].UserName, "Lee");
    EXPECT_EQ(page->rows[1].characterInfo01.characterNo, 4);
    EXPECT_TRUE(ParseRankPage("1&0&0&0", decoder)->rows.empty());
    // In turn: three rows announced but one sent, a negative count, a record that can't be
    // decoded, and no count at all. One bad row refuses the page.
    const std::vector<std::string> badPages = {"1&0&4&3&ID1&1&300&" + kim, "1&0&4&-2", "1&0&4&1&ID1&1&300&garbage", "1&0&4"};
    for (const std::string& bad : badPages)
        EXPECT_FALSE(ParseRankPage(bad, decoder).reply) << bad.substr(0, 30);

    // r 0: the server time is field 7; r 1 with three rows: field 23.
    auto plain = ParseSeasonInfo("1&2&5&Spring&100.5&900&0&777.25\n", decoder);
    ASSERT_TRUE(plain) << plain.error;
    EXPECT_EQ(plain->season.seasonName, "Spring");
    EXPECT_EQ(plain->season.startTime, 100.5);
    EXPECT_EQ(plain->serverTime, 777.25);
    // Ends in "&" on purpose: the third row's record is empty, which still counts as a field and
    // as a valid row.
    const std::string rows = "ID1&1&300&" + kim + "&ID2&2&200&" + lee + "&ID3&3&100&";
    // Seven fields up to the flag 1, then 4, 12, 500 and the row count 3 make eleven (0 to 10).
    // Three rows of four fill 11 to 22, which leaves 888 at field 23.
    auto reward = ParseSeasonInfo("1&2&5&Spring&100&900&1&4&12&500&3&" + rows + "&888", decoder);
    ASSERT_TRUE(reward) << reward.error;
    EXPECT_EQ(reward->reward.rewardAmount, 500);
    EXPECT_EQ(reward->top3.size(), 3u);
    EXPECT_EQ(reward->serverTime, 888);
    const std::string badSeasons[] = {
        "1&2&5&Spring&100&900&0",                                  // no server time
        "1&2&5&Spring&100&900&1&4&12&99999999999&0&888",           // reward beyond the int range
        "1&2&5&Spring&100&900&1&4&12&500&4&" + rows + "&x&1&1&&888",  // more than three top rows
        "1&2&5&Spring&100&900&1&4&12&500&3&" + rows,               // rows eat the server time
        "1&2&5&Spring&1e9&900&0&1",
    };
    for (const std::string& bad : badSeasons) EXPECT_FALSE(ParseSeasonInfo(bad, decoder).reply) << bad.substr(0, 50);
    // A bare 0 needs no season fields behind it.
    EXPECT_EQ(ParseSeasonInfo("0", decoder)->code, 0);
}

// Servers may end a reply with a line break: a board page (whose last field is a player record)
// and the season reply with its top rows read the same with one as without.
TEST_F(LeagueServerRepliesTest, AReplyEndingInALineBreakReadsAsOneWithout) {
    const std::string kim = Record("Kim", "KR", "0102010101");
    // The first row has an empty record and the last field is a real one, so an untrimmed break
    // would end up inside the encrypted text.
    const std::string page = "1&0&4&2&ID1&1&300&&ID2&2&200&" + kim;
    // Here the break follows the server time instead, after a top row that has to stay readable.
    const std::string season = "1&2&5&Spring&100&900&1&4&12&500&1&ID1&1&300&" + kim + "&888";
    for (const char* end : {"\n", "\r\n"}) {
        auto plain = ParseRankPage(page, decoder), broken = ParseRankPage(page + end, decoder);
        ASSERT_TRUE(broken) << broken.error;
        ASSERT_EQ(broken->rows.size(), 2u);
        EXPECT_EQ(broken->rows[1].UserName, "Kim");
        EXPECT_EQ(broken->rows[1].characterInfo01.characterNo, plain->rows[1].characterInfo01.characterNo);
        auto withBreak = ParseSeasonInfo(season + end, decoder);
        ASSERT_TRUE(withBreak) << withBreak.error;
        EXPECT_EQ(withBreak->top3.at(0).UserName, "Kim");
    }
    // A break inside the reply is still part of its field.
    EXPECT_FALSE(ParseRankPage("1&0&4&1&ID2&2&200&" + kim + "\nx", decoder).reply);
}
