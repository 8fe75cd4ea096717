/*
 * Opens the shipped chests through TableManager and checks how many items a draw gives, that equal
 * seeds give equal draws, and what an unknown chest answers. What a draw may contain depends on
 * the ChestCollection in use: the first test installs a fixed one for its own scope, the last
 * leaves the saved player data to answer. Each test needs a TestWorld before it fetches the
 * manager, and loaded tables before it opens a chest.
 */
#include <gtest/gtest.h>

#include "data/tables/ChestCollection.h"
#include "data/tables/ChestDraw.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "support/TestWorld.h"

namespace {

// Its answers are constants, so two runs of the draws see the same collection and can differ
// through the random numbers alone.
struct TwoCharacters final : ChestCollection {
    std::vector<int> GetUserCharacterListChest() const override { return {1, 2}; }
    std::vector<int> GetUserWeaponListChest() const override { return {1}; }
    bool CheckSkillEnableMaxLv(int) const override { return false; }
    bool HasCharacter(int no) const override { return no <= 2; }
};

// Puts a collection in use and brings the previous one back at the end of the scope, also when an
// assertion leaves the test early. It passes on a bare pointer, so the collection must be declared
// before it and live longer.
struct InstalledCollection {
    explicit InstalledCollection(const ChestCollection& c) : previous(ChestCollection::Use(&c)) {}
    ~InstalledCollection() { ChestCollection::Use(previous); }
    const ChestCollection* previous;
};

}  // namespace

TEST(TableManagerChestTest, ShippedChestsDrawTheirOwnCountWithTheWorldsSeed) {
    TwoCharacters collection;
    InstalledCollection installed(collection);
    auto drawAll = [] {
        // A new world with the same seed starts each run, so the random numbers begin again from
        // the same point. The picks are moved out and outlive that world.
        TestWorld t(42);
        TableManager& tables = *TableManager::instance();
        tables.LoadGameTable([] {});
        std::vector<std::vector<FindChestInfo>> out;
        for (const auto& [chestNo, chest] : tables.ChestList) {
            auto picks = tables.OpenChest2(chestNo, 0, false);
            EXPECT_EQ(static_cast<int>(picks.size()), chest.selectCount) << "chest " << chestNo;
            for (const auto& p : picks) EXPECT_GT(p.prob, 0);
            out.push_back(std::move(picks));
        }
        return out;
    };
    const auto first = drawAll();
    const auto second = drawAll();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].size(), second[i].size());
        for (size_t k = 0; k < first[i].size(); ++k) {
            EXPECT_EQ(first[i][k].ItemType, second[i][k].ItemType);
            EXPECT_EQ(first[i][k].Item, second[i][k].Item);
        }
    }
}

TEST(TableManagerChestTest, UnknownChestDrawsNothingAndReportsNone) {
    TestWorld t;
    TableManager& tables = *TableManager::instance();
    tables.LoadGameTable([] {});
    EXPECT_TRUE(tables.OpenChest2(9999, 0, false).empty());
    EXPECT_TRUE(tables.OpenChest2(9999, 3, true).empty());
    for (const FindChestResult& r : {tables.OpenChest(9999), tables.OpenTutorialChest(9999)}) {
        EXPECT_TRUE(r.chestList.empty());
        EXPECT_EQ(r.findIndex, FindChestResult::kNone);
    }
    // A chest that exists must answer with an index into its own list, so kNone or an index equal
    // to the list's size would fail.
    const FindChestResult roulette = tables.OpenChest(1);
    ASSERT_GE(roulette.findIndex, 0);
    EXPECT_LT(roulette.findIndex, static_cast<int>(roulette.chestList.size()));
}

TEST(TableManagerChestTest, DrawsAskTheSavedPlayerDataWhenNothingElseIsInstalled) {
    TestWorld t;
    TableManager& tables = *TableManager::instance();
    tables.LoadGameTable([] {});
    UserDataManager& data = *UserDataManager::instance();
    data.Load();
    const std::vector<int> useful = data.GetUserCharacterListChest();
    ASSERT_FALSE(useful.empty());
    const ChestDraw::Rows* rows = tables.ChestRewardList.Find(1);
    ASSERT_NE(rows, nullptr);
    std::vector<int> cardOwners;
    for (const auto& c : ChestDraw(ChestCollection::Current(), t.world.random()).Candidates(*rows, false))
        if (c.ItemType == GameItemType::character) cardOwners.push_back(c.Item);
    // The comparison covers order too: the character candidates must name the saved player's
    // characters in the sequence the data gives them.
    EXPECT_EQ(cardOwners, useful);
}
