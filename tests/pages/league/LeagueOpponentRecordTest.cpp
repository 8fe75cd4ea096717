// Opponent records from a league start reply, as crafted by a faulty or hostile server: they are
// read strictly, members the game cannot field are left empty, and levels are clamped, with no
// crash on any of them. The small tables know characters 1 to 4 (three levels each) and skills 1
// and 2 (two levels each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserBattleModeData.h"
#include "engine/crypto/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"
#include "online/OnlineFixture.h"
#include "pages/league/LeagueOpponentRecord.h"
#include "pages/league/UIBattle_EnemyCharacter.h"

namespace {

std::string Enciphered(const std::string& json) {
    return AES256Cipher::AES_encrypt(json, AES256Cipher::LeagueKey()).value_or("");
}

std::string Record(const std::string& name, const std::string& c1, const std::string& c2, const std::string& c3) {
    UserBattleModeData d;
    d.nickName = name;
    d.grade = 37;
    d.countryCode = "KR";
    d.character01 = c1;
    d.character02 = c2;
    d.character03 = c3;
    return Enciphered(RecordToJson(d));
}

using LeagueOpponentRecord = OnlineFixture;

TEST_F(LeagueOpponentRecord, MemberCodesSplitIntoTheirFiveFields) {
    auto m = league_record::SplitMemberCode("0703020402");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->characterNo, 7);
    EXPECT_EQ(m->characterLv, 3);
    EXPECT_EQ(m->weaponLv, 2);
    EXPECT_EQ(m->skillNo, 4);
    EXPECT_EQ(m->skillLv, 2);
    for (const char* bad : {"", "070302040", "07030204021", "07O3020402", "-703020402"})
        EXPECT_FALSE(league_record::SplitMemberCode(bad)) << bad;
}

TEST_F(LeagueOpponentRecord, UnknownCharactersAreLeftEmptyAndLevelsClamped) {
    struct Case {
        const char* code;
        int no, lv, weaponLv, skillNo, skillLv;
    };
    const Case cases[] = {
        {"0000000000", 0, 0, 0, 0, 0},  // character 0
        {"9901010000", 0, 0, 0, 0, 0},  // character 99: no table row, no fighter
        {"0299990299", 2, 3, 3, 2, 2},  // levels 99 clamped to the tables' lists
        {"0300000101", 3, 1, 1, 1, 1},  // level 0 raised to 1
        {"0401010905", 4, 1, 1, 0, 0},  // skill 9 unknown: none
        {"0102010000", 1, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const auto m = league_record::CheckMember(*league_record::SplitMemberCode(c.code));
        EXPECT_EQ(m.characterNo, c.no) << c.code;
        EXPECT_EQ(m.characterLv, c.lv) << c.code;
        EXPECT_EQ(m.weaponLv, c.weaponLv) << c.code;
        EXPECT_EQ(m.skillNo, c.skillNo) << c.code;
        EXPECT_EQ(m.skillLv, c.skillLv) << c.code;
    }
}

TEST_F(LeagueOpponentRecord, ACraftedTeamKeepsItsGoodMembersAndIsPlayedByTheComputerWhenNoneIsLeft) {
    // Characters 0 and 99 and a level of 99: the one good member stays, clamped.
    auto enemy = league_record::ReadTeamOpponent(Record("Mallory", "0000000000", "9901010000", "0299990000"), 120, 2450);
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(enemy->isNPC);
    EXPECT_EQ(enemy->nickName, "Mallory");
    EXPECT_EQ(enemy->grade, 37);
    EXPECT_EQ(enemy->countryCode, "KR");
    EXPECT_EQ(enemy->rank, 120);
    EXPECT_EQ(enemy->score, 2450);
    ASSERT_EQ(enemy->characterInfo.size(), 3u);
    EXPECT_EQ(enemy->characterInfo[0].characterNo, 0);
    EXPECT_EQ(enemy->characterInfo[1].characterNo, 0);
    EXPECT_EQ(enemy->characterInfo[2].characterNo, 2);
    EXPECT_EQ(enemy->characterInfo[2].characterLv, 3);

    // Nobody to field: the computer plays the team under the record's name.
    auto nobody = league_record::ReadTeamOpponent(Record("Eve", "9901010000", "0000000000", "5501010000"), 3, 4);
    ASSERT_TRUE(nobody);
    EXPECT_TRUE(nobody->isNPC);
    EXPECT_EQ(nobody->nickName, "Eve");
    EXPECT_TRUE(nobody->characterInfo.empty());
}

TEST_F(LeagueOpponentRecord, UnreadableRecordsAreRefused) {
    const std::vector<std::string> bad = {
        "",
        "not base64 at all!",
        eng::Base64::Encode("not a cipher text"),
        Enciphered("[1,2,3]"),
        Enciphered(R"({"nickName":5})"),
        Record("Trudy", "01010100", "0101010000", "0101010000"),  // a member code too short
        Record("Trudy", "01010100xx", "0101010000", "0101010000"),
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(league_record::ReadTeamOpponent(bad[i], 1, 1)) << i;
        EXPECT_FALSE(league_record::ReadSurvivalOpponent(bad[i], 1, 1)) << i;
    }
    // A survival opponent fields its first member only; a team needs all three codes readable.
    const std::string laterBad = Record("Trudy", "0101010000", "0101", "0101010000");
    EXPECT_FALSE(league_record::ReadTeamOpponent(laterBad, 1, 1));
    EXPECT_TRUE(league_record::ReadSurvivalOpponent(laterBad, 1, 1));
    EXPECT_FALSE(league_record::ReadTeamNpc("%%%"));
    EXPECT_FALSE(league_record::ReadNpcName(Enciphered("7")));
}

TEST_F(LeagueOpponentRecord, FilteredNamesShowAsPlayer) {
    auto enemy = league_record::ReadTeamOpponent(Record("xXFuCkXx", "0101010000", "0201010000", "0301010000"), 1, 1);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->nickName, "Player");
    auto survivor = league_record::ReadSurvivalOpponent(Record("FUCK", "0101010000", "", ""), 1, 1);
    ASSERT_TRUE(survivor);
    EXPECT_EQ(survivor->nickName, "Player");
}

// The survival page's opponent widget with a character whose weapon has no level rows: the
// weapon group shows nothing, and the rest of the opponent still shows.
TEST(LeagueEnemyWidget, AWeaponWithoutRowsShowsNothing) {
    RegisterGameComponents();
    TestWorld t;
    TableData d = fakes::SmallTables();
    std::erase_if(d.weaponTable, [](const TableWeaponInfo& w) { return w.WeaponNo == 3; });
    TableManager* tm = TableManager::instance();
    tm->SetTableData(std::make_shared<const TableData>(d));
    tm->LoadGameTable([] {});
    eng::GameObject* slot = eng::Templates::Instantiate(t.world, "ui/pages/league/EnemySlot");
    ASSERT_NE(slot, nullptr);
    auto* enemy = slot->GetComponent<UIBattle_EnemyCharacter>();
    ASSERT_NE(enemy, nullptr);
    SurvivalModeCharacterInfo info;
    info.nickName = "Robo";
    info.charcterInfo = {3, 1, 3, 0, 0};
    enemy->InitItem(&info);
    EXPECT_TRUE(slot->FindChild("CharacterInfo")->activeSelf());
    EXPECT_FALSE(slot->FindChild("WeaponInfo")->activeSelf());
    EXPECT_FALSE(slot->FindChild("SkillInfo")->activeSelf());  // skill 0: none
    info.charcterInfo = {2, 1, 3, 1, 2};
    enemy->InitItem(&info);
    EXPECT_TRUE(slot->FindChild("WeaponInfo")->activeSelf());
    EXPECT_TRUE(slot->FindChild("SkillInfo")->activeSelf());
    // Weapon level 3 lights two stars.
    EXPECT_TRUE(slot->FindChild("WeaponInfo/Stars/Star1")->activeSelf());
    EXPECT_FALSE(slot->FindChild("WeaponInfo/Stars/Star2")->activeSelf());
    enemy->InitItem(nullptr);
    EXPECT_FALSE(slot->FindChild("CharacterInfo")->activeSelf());
}

}  // namespace
