/*
 * Checks what is kept for the three league modes: season and league numbers, a team of three
 * slots, a bonus start time and the last rank seen. Teams are set slot by slot, and
 * GetBattleModeUserInfo then looks up each member's levels and skill, codes them as text and
 * returns the profile as encrypted JSON. A team that cannot be coded gives an empty string. Flags
 * for changed teams live in memory alone, and the last ranks are kept in the settings record
 * instead of the player record.
 */
#include "data/save/UserDataOpsFixture.h"
#include "data/save/UserBattleModeCharacterInfo.h"
#include "data/save/UserBattleModeData.h"

namespace {

constexpr GameMode kBattleNew = GameMode::Mode_BattleNew;
constexpr GameMode k3VS3 = GameMode::Mode_Battle3VS3;
constexpr GameMode kSurvival = GameMode::Mode_BattleSurvival;

// Stands in for a league ranking row: the three members the team is copied into.
struct RankRowStandIn {
    // GetBattleModeCharacterInfo fills a row through these member names, so they must match the
    // names it uses.
    UserBattleModeCharacterInfo characterInfo01, characterInfo02, characterInfo03;
};

}  // namespace

class LeagueTest : public UserDataOpsFixture {
protected:
    // Character 3 at level 3, weapon level 2, skill 4 at level 3 (grade 8).
    void OwnCharacter3() {
        // Cards come before upgrades because an upgrade without enough cards is refused. The 6
        // cards pay for the steps of 2 and 4 up to level 3, and the 5 skill cards pay for 2 and 3.
        udm->AddCharacterAmount(3, 6);
        udm->UpgradeCharacterLv(3, 2);
        udm->UpgradeCharacterLv(3, 4);
        udm->AddWeaponAmount(3, 1);
        udm->UpgradeWeaponLv(3, 1);
        udm->AddSkillAmount(4, 5);
        udm->UpgradeSkillLv(4, 2);
        udm->UpgradeSkillLv(4, 3);
        udm->AttachSkill(3, 4);
    }
    // Profiles are encrypted with the league key, not with the key of the local save. A failed
    // step is recorded and a blank profile returned, since the fatal ASSERT macros cannot be used
    // in a function that returns a value.
    UserBattleModeData Profile(GameMode mode) {
        auto json = AES256Cipher::AES_decrypt(udm->GetBattleModeUserInfo(mode), AES256Cipher::LeagueKey());
        EXPECT_TRUE(json.has_value());
        auto profile = RecordFromJson<UserBattleModeData>(json.value_or(""));
        EXPECT_TRUE(profile.has_value());
        return profile.value_or(UserBattleModeData{});
    }
};

TEST_F(LeagueTest, SeasonAndLeagueNumbersPerModeSaveForEveryMode) {
    udm->SetBattleModeSeasonNo(kBattleNew, 3);
    udm->SetBattleModeLeagueNo(k3VS3, 2);
    EXPECT_EQ(Stored().modeBattleNewData.battleModeSeasonNo, 3);
    EXPECT_EQ(Stored().modeBattle3VS3Data.battleModeLeagueNo, 2);
    EXPECT_EQ(udm->GetBattleModeSeasonNo(kBattleNew), 3);
    EXPECT_EQ(udm->GetBattleModeLeagueNo(k3VS3), 2);
    udm->SetLogoutTime(1);  // some other change in memory
    udm->SetBattleModeSeasonNo(GameMode::Mode_WorldTour, 9);  // not a league mode: stores nothing of its own
    // A mode without a league reads as 0, which is also the value of a league not yet set, so 0
    // does not tell the two apart.
    EXPECT_EQ(udm->GetBattleModeSeasonNo(GameMode::Mode_WorldTour), 0);
    EXPECT_EQ(udm->GetBattleModeLeagueNo(GameMode::Mode_Battle), 0);
}

// The stored list is empty in a new record, and reading a slot then gives 0. The first write fills
// the list up to three zeros and then sets its slot, so setting slot 1 gives {0, 2, 0}.
TEST_F(LeagueTest, TeamSlotsStartAsThreeEmptyEntries) {
    EXPECT_EQ(udm->GetBattleModeCharacter(kSurvival, 1), 0);
    udm->SetBattleModeCharacter(kSurvival, 1, 2);
    EXPECT_EQ(Stored().modeBattleSurvivalData.battleModeCharacterList, (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(udm->GetBattleModeCharacter(kSurvival, 1), 2);
    const std::string before = StoredText();
    udm->SetBattleModeCharacter(kSurvival, 3, 2);  // no such slot
    udm->SetBattleModeCharacter(GameMode::Mode_1on1, 0, 2);          // no such mode
    EXPECT_EQ(StoredText(), before);
}

// The bonus holds while less than 60 seconds have passed since the stored start: at 59 it is on,
// at 60 it is off. Each mode has its own start time, so a bonus in one league does not show in
// another.
TEST_F(LeagueTest, BonusLastsExactlyTheConfiguredSeconds) {
    EXPECT_FALSE(udm->IsBattleModeBonus(k3VS3));
    udm->SetBattleMode3VS3BonusTime(TimeManager::instance()->GetCurrentTime());
    EXPECT_EQ(Stored().modeBattle3VS3Data.battleModeBonusTime, udm->BattleMode3VS3BonusTime());
    t.clock->Advance(59);
    EXPECT_TRUE(udm->IsBattleModeBonus(k3VS3));
    EXPECT_FALSE(udm->IsBattleModeBonus(kBattleNew));
    t.clock->Advance(1);
    EXPECT_FALSE(udm->IsBattleModeBonus(k3VS3));
    udm->SetBattleModeNewBonusTime(5);
    udm->SetBattleModeSurvivalBonusTime(6);
    EXPECT_EQ(Stored().modeBattleNewData.battleModeBonusTime, 5);
    EXPECT_EQ(Stored().modeBattleSurvivalData.battleModeBonusTime, 6);
}

// A member's code is five numbers of two digits: character, level, weapon level, skill, skill
// level. "0303020403" is character 3 at level 3 with weapon level 2 and skill 4 at level 3. The
// grade adds the levels and leaves out the character and skill numbers: 3 + 2 + 3 = 8 for this
// member and 1 + 1 + 1 = 3 for each of the other two.
TEST_F(LeagueTest, ProfileCodesEveryMemberAndSumsTheGrade) {
    OwnCharacter3();
    udm->SetBattleModeCharacter(kBattleNew, 0, 3);
    udm->SetBattleModeCharacter(kBattleNew, 1, 1);
    EXPECT_EQ(udm->GetBattleModeUserInfo(kBattleNew), "") << "slot 2 is still empty";
    udm->SetBattleModeCharacter(kBattleNew, 2, 2);
    const UserBattleModeData profile = Profile(kBattleNew);
    EXPECT_EQ(profile.nickName, "Player");
    EXPECT_EQ(profile.character01, "0303020403");
    EXPECT_EQ(profile.character02, "0101010101");
    EXPECT_EQ(profile.character03, "0201010301");
    EXPECT_EQ(profile.grade, 8 + 3 + 3);
    EXPECT_EQ(profile.countryCode, udm->GetCountryCode());
}

// One member who is not owned voids the whole profile, even with the other two in order. Callers
// have to check for the empty string, as no separate error is given.
TEST_F(LeagueTest, ProfileOfAnUnownedOrMissingTeamIsEmpty) {
    EXPECT_EQ(udm->GetBattleModeUserInfo(kBattleNew), "") << "no team";
    udm->SetBattleModeCharacter(k3VS3, 0, 1);
    udm->SetBattleModeCharacter(k3VS3, 1, 2);
    udm->SetBattleModeCharacter(k3VS3, 2, 6);  // not owned
    EXPECT_EQ(udm->GetBattleModeUserInfo(k3VS3), "");
    EXPECT_EQ(udm->GetBattleModeUserInfo(GameMode::Mode_1on1), "");
}

// Survival needs slot 0 alone. The empty slots that would void a profile in the other leagues just
// leave their codes blank and add nothing to the grade.
TEST_F(LeagueTest, SurvivalProfileIsTheFirstMemberAlone) {
    OwnCharacter3();
    udm->SetBattleModeCharacter(kSurvival, 0, 3);
    const UserBattleModeData profile = Profile(kSurvival);
    EXPECT_EQ(profile.character01, "0303020403");
    EXPECT_EQ(profile.character02, "");
    EXPECT_EQ(profile.character03, "");
    EXPECT_EQ(profile.grade, 8);
}

TEST_F(LeagueTest, ProfileRoundTripsThroughCipherAndJsonByteForByte) {
    udm->SetUserKey("ABCDEFGHJKKR");
    udm->SetNickName("Ünïcode \"name\"");
    // Slots 0 and 1 both get character 2: the same character may fill more than one slot, and it
    // counts each time, giving a grade of 3 + 3 + 3 = 9.
    for (int slot = 0; slot < 3; ++slot) udm->SetBattleModeCharacter(k3VS3, slot, slot == 2 ? 1 : 2);
    const std::string text = udm->GetBattleModeUserInfo(k3VS3);
    ASSERT_FALSE(text.empty());
    const auto json = AES256Cipher::AES_decrypt(text, AES256Cipher::LeagueKey());
    ASSERT_TRUE(json);
    EXPECT_EQ(*json,
              "{\"nickName\":\"Ünïcode \\\"name\\\"\",\"grade\":9,\"countryCode\":\"KR\","
              "\"character01\":\"0201010301\",\"character02\":\"0201010301\",\"character03\":\"0101010101\"}");
    const auto parsed = RecordFromJson<UserBattleModeData>(*json);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(RecordToJson(*parsed), *json);
    // This holds only while equal JSON and an equal key give equal cipher text; a random part in
    // the encryption would break the comparison.
    EXPECT_EQ(AES256Cipher::AES_encrypt(RecordToJson(*parsed), AES256Cipher::LeagueKey()), text);
}

TEST_F(LeagueTest, ChangedFlagsFollowTheTeamsAndAreNeverStored) {
    udm->SetBattleModeCharacter(k3VS3, 0, 2);
    udm->SetBattleModeCharacter(kBattleNew, 0, 1);
    // A flag is raised for each league whose team holds the character. Character 2 is in the 3VS3
    // team alone, so the other two flags stay down.
    udm->CheckBattleModeCharacterChange(2);
    EXPECT_TRUE(udm->updateBattleMode3VS3Data);
    EXPECT_FALSE(udm->updateBattleModeNewData);
    EXPECT_FALSE(udm->updateBattleModeSurvivalData);
    // A skill change goes through the character carrying the skill: skill 1 leads to character 1
    // and so to the BattleNew team.
    udm->CheckBattleModeSkillChange(1);  // character 1 carries skill 1
    EXPECT_TRUE(udm->updateBattleModeNewData);
    udm->SetLogoutTime(3);
    const std::string json = StoredPlayerJson(store).value_or("");
    ASSERT_FALSE(json.empty());
    // Searching the whole text works because no key of the player record contains this word.
    EXPECT_EQ(json.find("update"), std::string::npos);
    // The reset clears the flag of its own mode, and the other mode's pending change remains.
    udm->ResetUpdateBattleModeData(k3VS3);
    EXPECT_FALSE(udm->updateBattleMode3VS3Data);
    EXPECT_TRUE(udm->updateBattleModeNewData);
}

TEST_F(LeagueTest, RankRowGetsOwnedMembersOnly) {
    OwnCharacter3();
    udm->SetBattleModeCharacter(kBattleNew, 0, 3);
    udm->SetBattleModeCharacter(kBattleNew, 1, 6);  // not owned: left as it was
    // Slots that name no owned character are skipped and not cleared, as the 42 shows. A caller
    // that reuses a row must blank it first, or old members remain.
    RankRowStandIn row;
    row.characterInfo02.characterNo = 42;
    udm->GetBattleModeCharacterInfo(kBattleNew, row);
    EXPECT_EQ(row.characterInfo01.characterNo, 3);
    EXPECT_EQ(row.characterInfo01.characterLv, 3);
    EXPECT_EQ(row.characterInfo01.weaponLv, 2);
    EXPECT_EQ(row.characterInfo01.skillNo, 4);
    EXPECT_EQ(row.characterInfo01.skillLv, 3);
    EXPECT_EQ(row.characterInfo02.characterNo, 42);
    EXPECT_EQ(row.characterInfo03.characterNo, 0) << "entry 0 is no owned character";
    RankRowStandIn untouched;
    udm->GetBattleModeCharacterInfo(k3VS3, untouched);  // empty team
    EXPECT_EQ(untouched.characterInfo01.characterNo, 0);
}

// The three fields belong to BattleNew, 3VS3 and Survival in that order. A rank for another mode
// is dropped, and reading it gives 0.
TEST_F(LeagueTest, LastSeenRanksLiveInTheSettingsRecord) {
    udm->SetLastBattleRank(kBattleNew, 11);
    udm->SetLastBattleRank(k3VS3, 12);
    udm->SetLastBattleRank(kSurvival, 13);
    udm->SetLastBattleRank(GameMode::Mode_TagMatch, 99);
    const UserEtcInfo etc = StoredEtc();
    EXPECT_EQ(etc.lastBattleRank, 11);
    EXPECT_EQ(etc.lastBattleRank2, 12);
    EXPECT_EQ(etc.lastBattleRank3, 13);
    EXPECT_EQ(udm->GetLastBattleRank(k3VS3), 12);
    EXPECT_EQ(udm->GetLastBattleRank(GameMode::Mode_TagMatch), 0);
}
