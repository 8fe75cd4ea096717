// The shipped tables, loaded from content/, must hold together: every number one table gives
// to another must lead to a row, and every word the game shows must exist in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/tables/CSVReader.h"
#include "data/tables/TableManager.h"
#include "support/TestWorld.h"

namespace {

// Words the game's code and screens show by fixed code: dialog buttons, mode titles, pick
// labels, settings labels, shop labels, notices, rank changes, reminders and the tutorials.
const std::vector<int>& FixedWords() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid for the caller's loop.
    static const std::vector<int> words = [] {
        std::vector<int> w = {34,  47,  203, 206, 211, 216, 402, 403, 404, 405, 406,   419,   420,  426,
                              428, 430, 445, 446, 447, 453, 454, 475, 485, 486, 487,   488,   489,  701,
                              702, 703, 704, 705, 706, 10086, 10087, 10088};
        for (int i = 2001; i <= 2015; ++i) w.push_back(i);  // first-play tutorial steps 1 to 15
        for (int i = 2101; i <= 2106; ++i) w.push_back(i);  // lost-match steps 101 to 106
        for (int i = 2201; i <= 2204; ++i) w.push_back(i);  // league introduction steps 201 to 204
        for (int i = 9300; i <= 9322; ++i) w.push_back(i);  // the tutorial layer's step texts
        return w;
    }();
    return words;
}

// Plain ints, because they are compared both with int columns such as RewardCardType and with
// ItemType values cast to int.
constexpr int kCharacterCard = 1, kWeaponCard = 2, kSkillCard = 3, kNewCharacter = 4, kChest = 21;
constexpr int kTutorialChest = 101;  // the first-play tutorial's result chest
constexpr int kShopFaceChest = 1;    // the lobby's chest-shop button shows this chest

// Loads the shipped tables anew for each test and offers checks that follow a number to its row.
// The where text passed to a check tells which table gave the number, since the failure is
// reported inside the helper and not at the place that called it.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is fetched here and not in the member's initializer; by now t has been
        // constructed, and with it the world whose manager is wanted.
        tm = TableManager::instance();
        tm->LoadGameTable(nullptr);
    }

    void ExpectWord(int id, const std::string& where) {
        // The assertion leaves the helper when the word is missing, which keeps the loop below
        // from following a null pointer. The caller goes on, so one run lists several missing
        // words.
        ASSERT_NE(tm->LanguageList.Find(id), nullptr) << "word " << id << " (" << where << ") is not in the language table";
        for (int k = 0; k < kLanguageCount; ++k) {
            const auto& info = *tm->GetLanguageWord(id, static_cast<LanguageType>(k));
            EXPECT_FALSE(info.Text.empty()) << "word " << id << " has no " << LanguageData::ColumnName(static_cast<LanguageType>(k));
            EXPECT_GT(info.FontSize, 0) << "word " << id << " has no font size in "
                                        << LanguageData::ColumnName(static_cast<LanguageType>(k));
        }
    }
    void ExpectChest(int chestNo, const std::string& where) {
        EXPECT_NE(tm->GetChestInfo(chestNo), nullptr) << "chest " << chestNo << " (" << where << ") is missing";
    }
    void ExpectCharacter(int no, const std::string& where) {
        EXPECT_NE(tm->GetCharacterInfo(no), nullptr) << "character " << no << " (" << where << ") is missing";
    }
    void ExpectSkill(int no, const std::string& where) {
        EXPECT_NE(tm->GetSkillInfo(no), nullptr) << "skill " << no << " (" << where << ") is missing";
    }
    // Type 0 or below means that no card is given, and the number is then not looked at. Weapon
    // cards are looked up among the characters, which works because a weapon carries its
    // character's number. Type 4 and above is reported as unknown: kNewCharacter and kChest are no
    // cards here.
    void ExpectCard(int type, int no, const std::string& where) {
        if (type == kCharacterCard || type == kWeaponCard) ExpectCharacter(no, where);
        else if (type == kSkillCard) ExpectSkill(no, where);
        else if (type >= 1) ADD_FAILURE() << where << ": unknown card type " << type;
    }

    TestWorld t;
    TableManager* tm = nullptr;
};

}  // namespace

// Besides the load result, this compares the rows read with the entries kept in the dictionaries.
TEST_F(ShippedContentTest, EveryTableLoadsCompletely) {
    EXPECT_TRUE(tm->LoadResult().complete()) << tm->LoadResult().Summary();
    EXPECT_EQ(tm->LoadResult().tablesLoaded, TableData::kTableCount);
    // A repeated number in a one-row-per-number table would hide its later row.
    const TableData d = TableData::LoadFromContent();
    // If 12 rows were read and two of them had the same number, the dictionary would hold 11 and
    // the sizes would differ. Tables that gather several rows under one number are left out, since
    // repeats are normal there.
    EXPECT_EQ(d.characterTable.size(), tm->CharacterList.size());
    EXPECT_EQ(d.chestShopTable.size(), tm->ChestShopProductList.size());
    EXPECT_EQ(d.tagMatchRewardTable.size(), tm->TagMatchRewardList.size());
    EXPECT_EQ(d.chestTable.size(), tm->ChestList.size());
    EXPECT_EQ(d.rotationAdsRewardTable.size(), tm->RotationAdRewardList.size());
    EXPECT_EQ(d.languageTable.size(), tm->LanguageList.size());
    EXPECT_EQ(d.worldTourTable.size(), tm->WorldTourList.size());
    EXPECT_EQ(d.lobbyStageTrainingTable.size(), tm->lobbyTraiingInfo.size());
}

// Ties the character table to the weapon, upgrade and AI tables by one shared number. Other checks
// in this file lean on it, such as weapon cards being looked up as characters.
TEST_F(ShippedContentTest, CharactersHaveTheirOwnWeaponsOfEveryKind) {
    ASSERT_GE(tm->CharacterList.size(), 10u);
    for (const auto& [no, c] : tm->CharacterList) {
        EXPECT_EQ(c.WeaponNo, no) << "character " << no;
        EXPECT_NE(tm->GetWeaponInfo(no), nullptr) << "weapon of character " << no;
        EXPECT_NE(tm->CharacterUpgradeList.Find(no), nullptr) << "upgrade levels of character " << no;
        EXPECT_NE(tm->EnemyCharacterInfo.Find(no), nullptr) << "AI rows of character " << no;
        EXPECT_FALSE(c.UI.empty());
        ExpectWord(c.Name, "character name");
    }
    // Characters 1 and 2 are the new player's; both must be fighters of the table.
    ExpectCharacter(1, "new player");
    ExpectCharacter(2, "new player");
    // The weapon table's Kind column notes how each weapon attacks.
    const auto rows = CSVReader::ReadFile(TableData::kWeaponList);
    ASSERT_TRUE(rows);
    std::set<std::string> kinds;
    for (const auto& row : *rows) kinds.insert(row.at("Kind").AsText());
    // One weapon of each listed kind is enough, and a kind outside this list is not reported.
    for (const char* kind : {"swing", "throw", "spread", "boomerang", "explosive"})
        EXPECT_TRUE(kinds.count(kind)) << "no " << kind << " weapon";
}

// Level lists must start at 1 and have no gaps, so that level L stands at index L - 1.
TEST_F(ShippedContentTest, LevelListsAreWholeAndWorded) {
    for (const auto& [no, levels] : tm->WeaponList) {
        EXPECT_EQ(tm->GetCharacterNoByWeapon(no), no) << "weapon " << no << " belongs to its own character";
        for (size_t i = 0; i < levels.size(); ++i) {
            // A list with the levels 1, 2, 4 fails at index 2, where 3 is expected. Rows in the
            // wrong order fail in the same way.
            EXPECT_EQ(levels[i].Lv, static_cast<int>(i) + 1) << "weapon " << no;
            ExpectWord(levels[i].Name, "weapon name");
            ExpectWord(levels[i].Desc, "weapon description");
            ExpectWord(levels[i].UpgradeDesc, "weapon upgrade");
        }
    }
    for (const auto& [no, levels] : tm->CharacterUpgradeList) {
        ExpectCharacter(no, "upgrade list");
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].Lv, static_cast<int>(i) + 1) << "character " << no;
            ExpectWord(levels[i].UpgradeDesc, "character upgrade");
        }
    }
    for (int s = 1; s <= 9; ++s) {
        const auto* levels = tm->SkillList.Find(s);
        // The list is followed by reference further down, so a missing skill has to end the test
        // here.
        ASSERT_NE(levels, nullptr) << "skill " << s;
        EXPECT_NE(tm->EnemySkillInfo.Find(s), nullptr) << "AI rows of skill " << s;
        for (const auto& l : *levels) {
            ExpectWord(l.Name, "skill name");
            ExpectWord(l.Desc, "skill description");
            ExpectWord(l.UpgradeDesc, "skill upgrade");
        }
    }
    // Numbers 1 to 9 were each found above, so a size of nine leaves no room for a skill with
    // another number.
    EXPECT_EQ(tm->SkillList.size(), 9u);
}

// Follows chest numbers from the offers, rewards, rounds and missions to the chest table, then
// checks the link between chests and their reward rows in both directions.
TEST_F(ShippedContentTest, EveryChestReferencedExistsWithRewards) {
    ExpectChest(kTutorialChest, "first-play tutorial");
    ExpectChest(kShopFaceChest, "chest-shop button");
    for (const auto& [no, offer] : tm->ChestShopProductList) {
        ExpectWord(offer.Name, "shop offer name");
        ExpectWord(offer.Desc, "shop offer description");
        // Item is read by category: a chest number in category 1, otherwise the number that goes
        // with the card type in ItemType.
        if (offer.Category == 1) ExpectChest(offer.Item, "chest shop");
        else ExpectCard(static_cast<int>(offer.ItemType), offer.Item, "card offer");
    }
    for (const auto& [size, reward] : tm->TagMatchRewardList) {
        ExpectWord(reward.Name, "tag-match reward");
        // A number of 0 or below means that the size has no chest, so there is nothing to look up.
        if (reward.RewardChestNo > 0) ExpectChest(reward.RewardChestNo, "tag match");
    }
    for (const auto& [no, round] : tm->WorldTourList)
        if (round.RewardChestNo > 0) ExpectChest(round.RewardChestNo, "world tour");
    for (const auto& [no, m] : tm->DailyStepMissionList)
        if (static_cast<int>(m.ItemType) == kChest) ExpectChest(m.Item, "daily mission");
    for (const auto& [no, r] : tm->RotationAdRewardList)
        if (static_cast<int>(r.ItemType) == kChest) ExpectChest(r.Item, "countdown reward");
    // This direction finds reward rows whose chest does not exist; the loop over ChestList below
    // finds chests without reward rows.
    for (const auto& [chestNo, rows] : tm->ChestRewardList) {
        ExpectChest(chestNo, "chest reward rows");
        for (const auto& r : rows) {
            ExpectWord(r.Desc, "chest reward");
            // Item is followed for skill cards and new characters. For rows of another kind it is
            // left unchecked here.
            const int kind = static_cast<int>(r.ItemType);
            if (kind == kSkillCard) ExpectSkill(r.Item, "chest skill card");
            if (kind == kNewCharacter) ExpectCharacter(r.Item, "chest new character");
        }
    }
    for (const auto& [chestNo, chest] : tm->ChestList) {
        EXPECT_NE(tm->ChestRewardList.Find(chestNo), nullptr) << "chest " << chestNo << " has no rewards";
        EXPECT_GT(chest.selectCount, 0) << "chest " << chestNo;
        // A chest that draws 5 may let 5 be picked but not 6, as there would be nothing left to
        // choose.
        EXPECT_LE(chest.pickCount, chest.selectCount) << "chest " << chestNo;
    }
    // The tutorial draw hands out the skill 1 card of its chest.
    bool skillOne = false;
    // The kind and the number must match in the same row. The |= keeps a match once it is found,
    // whatever rows follow.
    for (const auto& r : *tm->ChestRewardList.Find(kTutorialChest))
        skillOne |= static_cast<int>(r.ItemType) == kSkillCard && r.Item == 1;
    EXPECT_TRUE(skillOne);
}

TEST_F(ShippedContentTest, MissionsAndCountdownRewardsAreComplete) {
    EXPECT_GE(tm->DailyStepMissionList.size(), 3u) << "three step missions are drawn a day";
    // A null answer would mean that the table holds no complete mission to draw from.
    ASSERT_NE(tm->GetRandomCompleteMissionInfo(), nullptr);
    for (const auto& [no, m] : tm->DailyStepMissionList) {
        ExpectWord(m.Desc, "step mission");
        EXPECT_GT(m.SuccessCondition, 0) << "mission " << no;
    }
    // The mission numbers come from the raw rows and each is then put to the manager. A number
    // that belongs to a step mission alone answers null and is passed over.
    const auto rows = CSVReader::ReadFile(TableData::kDailyMissionList);
    ASSERT_TRUE(rows);
    for (const auto& row : *rows) {
        const int no = row.at("MissionNo").intValue;
        if (const auto* m = tm->GetCompleteMissionInfo(no)) {
            ExpectWord(m->Desc, "complete mission");
            if (static_cast<int>(m->ItemType) == kChest) ExpectChest(m->Item, "complete mission");
        }
    }
    int expected = 1;
    // The dictionary is walked in table order, so this checks order as well as gaps: rows numbered
    // 1, 3, 2 fail at the second, where 2 is expected.
    for (const auto& [no, r] : tm->RotationAdRewardList) EXPECT_EQ(no, expected++) << "countdown rewards run 1, 2, ...";
}

// Walks the rounds in table order and follows their words, cards and opponents to the other
// tables.
TEST_F(ShippedContentTest, WorldTourRoundsRunInOrderAcrossCities) {
    std::set<int> cities;
    int expected = 1;
    for (const auto& [no, r] : tm->WorldTourList) {
        EXPECT_EQ(no, expected++) << "rounds run 1, 2, ...";
        cities.insert(r.Location);
        ExpectWord(r.RoundName, "round name");
        ExpectWord(r.LocationName, "location name");
        ExpectCard(r.RewardCardType, r.RewardCardNo, "round card");
        ExpectCard(r.RewardCardTypeRetry, r.RewardCardNoRetry, "round retry card");
        // The first opponent slot must be filled. Later slots may hold 0 or below, which the loop
        // skips as empty.
        EXPECT_GT(r.EnemyInfo[0].CharacterNo, 0) << "round " << no << " has no opponent";
        for (const auto& e : r.EnemyInfo) {
            if (e.CharacterNo <= 0) continue;
            ExpectCharacter(e.CharacterNo, "round opponent");
            if (e.CharacterSkillType != 0) ExpectSkill(e.CharacterSkillType, "round opponent skill");
            // AI levels outside a character's list are clamped into it, so this catches a
            // character without AI rows and not a level that is too high.
            EXPECT_NE(tm->GetEnemyCharacterInfo(e.CharacterNo, e.CharacterAILv), nullptr);
        }
    }
    EXPECT_GE(cities.size(), 3u);
    // With the numbers running 1, 2, ... without gaps, the highest round equals the number of
    // rounds.
    EXPECT_EQ(tm->GetMaxWorldTourRoundNo(), static_cast<int>(tm->WorldTourList.size()));
    EXPECT_GE(tm->GetMaxWorldTourRoundNo(), 10) << "the leagues open after round 10";
}

// Checks ranges that code walks by number, where one missing row would leave a hole: match sizes,
// training slots, combined levels and achievement types.
TEST_F(ShippedContentTest, TagMatchSizesTrainingRoomsAndOpponentLevelsAreCovered) {
    for (int n = 2; n <= 9; ++n) EXPECT_NE(tm->TagMatchRewardList.Find(n), nullptr) << "tag match " << n;
    ASSERT_FALSE(tm->lobbyTraiingInfo.empty());
    // One training room stands for each character; a room without its row shows nothing.
    EXPECT_GE(tm->lobbyTraiingInfo.size(), tm->CharacterList.size());
    // Slots count from 0 while the rows' StageNo starts at 1, so the loop runs from 0 to one below
    // the table's size.
    for (size_t slot = 0; slot < tm->lobbyTraiingInfo.size(); ++slot)
        EXPECT_NE(tm->GetLobbyStageTrainingInfo(static_cast<int>(slot)), nullptr) << "training slot " << slot;
    // A generated opponent is levelled by the player's character level + weapon level.
    const int maxLevels = static_cast<int>(tm->CharacterUpgradeList.begin()->second.size() +
                                           tm->WeaponList.begin()->second.size());
    for (int lv = 2; lv <= maxLevels; ++lv) EXPECT_NE(tm->GetAllocEnemyLv(lv), nullptr) << "combined level " << lv;
    for (int type = 1; type <= 12; ++type)
        EXPECT_NE(tm->AchievementList.Find(static_cast<AchieveType>(type)), nullptr) << "achievement " << type;
}

// These words are named by code and not by a table, so the checks on the other tables would not
// notice one that is gone.
TEST_F(ShippedContentTest, EveryFixedWordExistsInEveryLanguage) {
    for (int id : FixedWords()) ExpectWord(id, "shown by the game");
}
