/*
 * Exercises the manager calls that change currency, cards, levels, equipped skills and chests.
 * Tests act through udm and then check both its getters and the record read back from the store
 * with Stored() or StoredText(), so a change that stays in memory is noticed. The player starts
 * with characters 1 and 2 at level 1 and with skills 1 and 3, which is why new entries appear at
 * index 2. Refused calls are expected to leave the stored text as it was.
 */
#include <climits>

#include "data/save/UserDataOpsFixture.h"

using CurrencyTest = UserDataOpsFixture;

TEST_F(CurrencyTest, AddGoldReturnsTheNewAmountAndStoresIt) {
    EXPECT_EQ(udm->AddGold(250), 250);
    EXPECT_EQ(udm->AddGem(7), 7);
    EXPECT_EQ(udm->GetGold(), 250);
    EXPECT_EQ(Amount(Stored().goldList), 250);
    EXPECT_EQ(Amount(Stored().gemList), 7);
    EXPECT_EQ(Stored().goldList[0].randValue, udm->GetUserData().goldList[0].randValue) << "the mask stays";
}

// The amount held is the limit: with 100 gold, 101 is refused without taking part of it, and 100
// is accepted.
TEST_F(CurrencyTest, SpendingExactlyWhatIsHeldLeavesZeroAndOneShortIsRefused) {
    udm->AddGold(100);
    EXPECT_FALSE(udm->UseGold(101));
    EXPECT_EQ(Amount(Stored().goldList), 100);
    EXPECT_TRUE(udm->UseGold(100));
    EXPECT_EQ(udm->GetGold(), 0);
    EXPECT_EQ(Amount(Stored().goldList), 0);
}

// The calls run in order while the array is being filled, before the loop looks at the results.
// Each one starts from 100 because the ones before it were refused. AddGold and AddGem show a
// refusal by returning the unchanged amount, UseGold and UseGem by returning false.
TEST_F(CurrencyTest, NegativeAndOverflowingAmountsAreRefusedWithoutSaving) {
    udm->AddGold(100);
    udm->AddGem(100);
    const std::string before = StoredText();
    struct Case {
        const char* what;
        bool refused;
    } cases[] = {
        {"AddGold(-5)", udm->AddGold(-5) == 100},
        {"AddGem(-5)", udm->AddGem(-5) == 100},
        {"UseGold(-5)", !udm->UseGold(-5)},
        {"UseGem(INT_MIN)", !udm->UseGem(INT_MIN)},
        {"AddGold(INT_MAX)", udm->AddGold(INT_MAX) == 100},
        {"AddGem(INT_MAX - 99)", udm->AddGem(INT_MAX - 99) == 100},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.refused) << c.what;
    EXPECT_EQ(udm->GetGold(), 100);
    EXPECT_EQ(udm->GetGem(), 100);
    EXPECT_EQ(StoredText(), before);
    // 100 + (INT_MAX - 100) is exactly INT_MAX. The refused call above asked for one more, which
    // would not fit in an int.
    EXPECT_EQ(udm->AddGem(INT_MAX - 100), INT_MAX) << "up to the largest amount is fine";
    EXPECT_EQ(Amount(Stored().gemList), INT_MAX);
}

// The result is true when the call adds a new character and false when it adds cards to one
// already owned. Ownership is being in the list, so an entry with 0 cards counts. The new entry
// starts at level 1 with weapon level 1 and no skill.
TEST_F(CurrencyTest, NewCharacterWithNoCardsIsOwned) {
    EXPECT_TRUE(udm->AddCharacterAmount(4, 0));
    EXPECT_FALSE(udm->AddCharacterAmount(4, 3));
    const UserData stored = Stored();
    ASSERT_EQ(stored.characterList.size(), 3u);
    const UserCharacterInfo& c = stored.characterList[2];
    EXPECT_EQ(c.characterNo, 4);
    EXPECT_EQ(c.lv, 1);
    EXPECT_EQ(c.weaponLv, 1);
    EXPECT_EQ(c.skill01, 0);
    EXPECT_EQ(c.amount, 3);
    EXPECT_EQ(udm->GetMaxUnlockCharacterNo(), 4);
    udm->AddWeaponAmount(4, 2);
    udm->AddWeaponAmount(9, 2);  // not owned: nothing
    EXPECT_EQ(Stored().characterList[2].weaponAmount, 2);
    EXPECT_EQ(Stored().characterList.size(), 3u);
}

// The second argument is the number of cards the step costs: with 5 cards a cost of 6 is refused,
// and a cost of 2 gives level 2 and leaves 3. A key is reported when the new level beats the best
// level reached by the player's characters, so character 2 reaching level 2 adds nothing.
TEST_F(CurrencyTest, UpgradeAboveTheHighestLevelReportsOnceAndAtItNot) {
    udm->AddCharacterAmount(1, 5);
    EXPECT_FALSE(udm->UpgradeCharacterLv(1, 6));
    EXPECT_EQ(Stored().characterList[0].lv, 1);
    EXPECT_TRUE(udm->UpgradeCharacterLv(1, 2));
    EXPECT_EQ(Stored().characterList[0].lv, 2);
    EXPECT_EQ(Stored().characterList[0].amount, 3);
    EXPECT_EQ(reporter.keys, std::vector<std::string>{"charLv2"});
    udm->AddCharacterAmount(2, 2);
    EXPECT_TRUE(udm->UpgradeCharacterLv(2, 2));  // equals the highest level: no report
    EXPECT_EQ(reporter.keys.size(), 1u);
    EXPECT_EQ(udm->GetAchieveRecord(AchieveType::CharacterLv), 2);
    EXPECT_FALSE(udm->UpgradeCharacterLv(2, -4)) << "a negative need would add cards";
}

TEST_F(CurrencyTest, WeaponAndSkillUpgradesKeepTheirOwnMaxima) {
    udm->AddWeaponAmount(1, 1);
    EXPECT_TRUE(udm->UpgradeWeaponLv(1, 1));
    EXPECT_EQ(Stored().characterList[0].weaponLv, 2);
    EXPECT_EQ(udm->GetAchieveRecord(AchieveType::WeaponLv), 2);
    udm->AddSkillAmount(3, 1);
    // Skill 3 already holds a card at the start, so the one added above is enough for a cost of 2.
    EXPECT_TRUE(udm->UpgradeSkillLv(3, 2));
    EXPECT_EQ(Stored().skillList[1].lv, 2);
    // The weapon's rise to level 2 is kept as a maximum but adds no key, so the skill's key stands
    // alone.
    EXPECT_EQ(reporter.keys, std::vector<std::string>{"skillLv2"});
}

TEST_F(CurrencyTest, UpgradeChecksReadTheTables) {
    // Character 1 at level 1: the next step needs 2 cards, all steps 2 + 4.
    EXPECT_FALSE(udm->IsEnableUpgrade(1));
    udm->AddSkillAmount(1, 1);  // its equipped skill 1 now has the 2 cards of its next step
    // Character 1 has no cards of its own here; its equipped skill being ready is enough for a
    // yes.
    EXPECT_TRUE(udm->IsEnableUpgrade(1));
    EXPECT_FALSE(udm->IsEnableUpgrade(6)) << "not owned";
    // The check compares the cards held with the sum of the remaining steps: 5 is short of 2 + 4,
    // and the sixth card completes it.
    udm->AddCharacterAmount(1, 5);
    EXPECT_FALSE(udm->CheckCharacterEnableMaxLv(1));
    udm->AddCharacterAmount(1, 1);
    EXPECT_TRUE(udm->CheckCharacterEnableMaxLv(1));
    // Character 1 now holds enough cards for the top level and drops out of the list, while
    // character 2 stays in.
    EXPECT_EQ(udm->GetUserCharacterListChest(), std::vector<int>{2});
    udm->AddCharacterAmount(2, 2);
    udm->UpgradeCharacterLv(2, 2);
    udm->AddCharacterAmount(2, 4);
    udm->UpgradeCharacterLv(2, 4);
    EXPECT_EQ(Stored().characterList[1].lv, 3);
    EXPECT_TRUE(udm->CheckCharacterEnableMaxLv(2)) << "at the top level with no cards";
    // Weapons are judged apart from character cards, so both characters are still listed although
    // neither needs more character cards.
    EXPECT_EQ(udm->GetUserWeaponListChest(), (std::vector<int>{1, 2}));
}

// GetSkillAttachCharacter and DetachSkill take the first character in list order that carries the
// skill. Note that AddSkillAmount returns true for a skill already owned and false for a new one,
// the reverse of AddCharacterAmount.
TEST_F(CurrencyTest, SkillsAttachAndDetachByListOrder) {
    EXPECT_TRUE(udm->AddSkillAmount(1, 2)) << "owned already";
    EXPECT_FALSE(udm->AddSkillAmount(4, 1));
    EXPECT_EQ(Stored().skillList.back().skillNo, 4);
    EXPECT_EQ(udm->GetSkillAmount(1), 3);
    udm->AttachSkill(2, 1);  // both characters now carry skill 1
    EXPECT_EQ(Stored().characterList[1].skill01, 1);
    EXPECT_EQ(udm->GetSkillAttachCharacter(1), 1);
    udm->DetachSkill(1);
    EXPECT_EQ(Stored().characterList[0].skill01, 0);
    EXPECT_EQ(Stored().characterList[1].skill01, 1) << "only the first is detached";
    const std::string before = StoredText();
    udm->DetachSkill(9);
    EXPECT_EQ(StoredText(), before);
    EXPECT_EQ(udm->GetSkillAttachCharacter(9), -1);
}

// OpenChest returns the number of chests left, so 0 is a success and -1 a refusal; the result must
// not be tested as a boolean. The refusal is the same for a chest used up and for one never owned.
TEST_F(CurrencyTest, OpeningTheLastChestLeavesItListedAtZero) {
    EXPECT_EQ(udm->AddChestAmount(3, 1), 1);
    EXPECT_EQ(udm->OpenChest(3), 0);
    EXPECT_EQ(udm->OpenChest(3), -1);
    EXPECT_EQ(udm->OpenChest(8), -1);
    const UserData stored = Stored();
    ASSERT_EQ(stored.chestList.size(), 1u);
    EXPECT_EQ(stored.chestList[0].amount, 0);
}

// The result is a code: the number of a chest held, 1 when the free chest is due, 0 when the first
// card offer is still open, and -1 when there is nothing. Held chests win over the timer: at the
// end the free chest is due as well, yet the answer is 5.
TEST_F(CurrencyTest, ChestShopStateFollowsChestsTimerAndFirstOffer) {
    EXPECT_EQ(udm->IsEnableOpenChest(), 1) << "a new player's free chest is due";
    udm->SetShopChestRefreshTime(TimeManager::instance()->GetCurrentTime());
    EXPECT_EQ(udm->IsEnableOpenChest(), -1) << "no card offers";
    udm->SetShopCardList();
    EXPECT_EQ(udm->IsEnableOpenChest(), 0);
    // Marking the first offer is enough to get -1, as the later offers are not considered.
    udm->SetShopCardState(udm->GetShopCardList()[0].cardNo, 1);
    EXPECT_EQ(udm->IsEnableOpenChest(), -1);
    t.clock->Advance(600);
    EXPECT_EQ(udm->IsEnableOpenChest(), 1);
    udm->AddChestAmount(2, 1);
    udm->AddChestAmount(5, 1);
    EXPECT_EQ(udm->IsEnableOpenChest(), 5);
}
