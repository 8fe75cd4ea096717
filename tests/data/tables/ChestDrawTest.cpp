/*
 * Checks how ChestDraw turns a chest's reward rows into candidates and picks among them by weight.
 * The fixture hands it a made-up collection and a seeded random source, and tests change both
 * between calls to steer the outcome. OpenChest2 returns several picks, while OpenChest and
 * OpenTutorialChest return the candidate list with the index of the drawn entry. Some tests also
 * read the draw numbers from the log, so they depend on its wording.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "data/tables/ChestDraw.h"
#include "engine/util/Log.h"

namespace {

// The lists say who shares a card row, whereas owned decides only whether a new character is
// already there; setting one does not set the other.
struct FakeCollection final : ChestCollection {
    std::vector<int> characters, weapons;
    std::set<int> maxedSkills, owned;
    std::vector<int> GetUserCharacterListChest() const override { return characters; }
    std::vector<int> GetUserWeaponListChest() const override { return weapons; }
    bool CheckSkillEnableMaxLv(int skillNo) const override { return maxedSkills.count(skillNo) != 0; }
    bool HasCharacter(int characterNo) const override { return owned.count(characterNo) != 0; }
};

TableChestRewardInfo Row(GameItemType type, int item, int amount, int prob) {
    // Prob is a weight, not a percentage: its meaning depends on the sum over the candidates.
    TableChestRewardInfo r;
    r.ChestNo = 1;
    r.ItemType = type;
    r.Item = item;
    r.Amount = amount;
    r.Prob = prob;
    r.Goods = fmt::format("g{}", item);  // "g" + to_string trips a GCC 12 -O3 restrict false alarm
    return r;
}

// The numbers a and total of every "Find Prob a/total" line.
std::vector<std::pair<int, int>> Draws(const eng::LogCapture& log) {
    std::vector<std::pair<int, int>> out;
    for (const auto& line : log.Lines()) {
        int a = 0, total = 0;
        // sscanf returns 2 only when both numbers were read, so other log lines are passed over.
        if (std::sscanf(line.c_str(), "Find Prob %d/%d", &a, &total) == 2) out.emplace_back(a, total);
    }
    return out;
}

struct ChestDrawTest : ::testing::Test {
    // The collection and the random source are declared before draw because members are built in
    // this order and draw is made from them.
    FakeCollection collection;
    eng::Random random{7};
    ChestDraw draw{collection, random};
};

}  // namespace

TEST_F(ChestDrawTest, FirstDrawnPickEndsLastAndSkippedGoldLeavesNothingToDraw) {
    const ChestDraw::Rows rows = {Row(GameItemType::gold, 0, 100, 50), Row(GameItemType::skill, 3, 5, 50)};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        random.Seed(seed);
        eng::LogCapture log;
        const auto both = draw.OpenChest2(rows, 2, false);
        ASSERT_EQ(both.size(), 2u);
        const auto draws = Draws(log);
        ASSERT_EQ(draws.size(), 2u);
        // Both weights are in play for the first draw and only the remaining 50 for the second, as
        // a drawn row is taken out.
        EXPECT_EQ(draws[0].second, 100);
        EXPECT_EQ(draws[1].second, 50);
        // Gold covers 0 to 49 and the skill 50 to 99. A first number of 30 therefore means gold
        // was drawn first, and it must be the last entry of the result.
        const GameItemType first = draws[0].first < 50 ? GameItemType::gold : GameItemType::skill;
        EXPECT_EQ(both.back().ItemType, first) << "seed " << seed;
    }
    eng::LogCapture log;
    // With true as the last argument the gold row is left out. The second draw then finds a total
    // of 0, adds no pick and still logs its line.
    const auto skillOnly = draw.OpenChest2(rows, 2, true);
    ASSERT_EQ(skillOnly.size(), 1u);
    EXPECT_EQ(skillOnly[0].ItemType, GameItemType::skill);
    EXPECT_TRUE(log.Contains("Find Prob 0/0"));
}

TEST_F(ChestDrawTest, CardRowsAreSharedAmongUsefulOwnersRoundedDown) {
    collection.characters = {4, 2, 9};
    // A weight of 10 over three characters gives 3 each. The sum is 9, not 10: the remainder is
    // dropped, and the entries keep the collection's order.
    const auto shared = draw.Candidates({Row(GameItemType::character, 0, 10, 10)}, false);
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].Item, 4);
    EXPECT_EQ(shared[2].Item, 9);
    for (const auto& c : shared) EXPECT_EQ(c.prob, 3);
    EXPECT_EQ(shared.back().probSum, 9);

    collection.weapons = {};
    EXPECT_TRUE(draw.Candidates({Row(GameItemType::weapon, 0, 10, 10)}, false).empty());

    collection.characters = {1, 2, 3, 4, 5};
    // Here 4 over 5 characters rounds down to 0 each, so a row with a positive weight can still
    // yield nothing.
    const auto zero = draw.Candidates({Row(GameItemType::character, 0, 1, 4)}, false);
    EXPECT_EQ(zero.size(), 5u);  // in the list with weight 0, never drawn
    EXPECT_TRUE(draw.OpenChest2({Row(GameItemType::character, 0, 1, 4)}, 3, false).empty());
}

TEST_F(ChestDrawTest, OwnedNewCharacterComesBackAsItsCards) {
    collection.owned = {6};
    const ChestDraw::Rows rows = {Row(GameItemType::newCharacter, 6, 30, 1)};
    const auto picks = draw.OpenChest2(rows, 1, false);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].ItemType, GameItemType::character);
    EXPECT_EQ(picks[0].Item, 6);
    EXPECT_EQ(picks[0].Amount, 30);
    // OpenChest makes the same exchange, seen through the entry its index points at.
    const auto roulette = draw.OpenChest(rows);
    EXPECT_EQ(roulette.chestList.at(static_cast<size_t>(roulette.findIndex)).ItemType, GameItemType::character);
    // Ownership is looked up at each opening, so the same rows now give the new character itself.
    collection.owned.clear();
    EXPECT_EQ(draw.OpenChest2(rows, 1, false).at(0).ItemType, GameItemType::newCharacter);
}

TEST_F(ChestDrawTest, LaterPicksDrawAmongTheRemainingWeightsOnly) {
    const ChestDraw::Rows rows = {Row(GameItemType::gem, 1, 1, 10), Row(GameItemType::gem, 2, 1, 20),
                                  Row(GameItemType::gem, 3, 1, 30), Row(GameItemType::gem, 4, 1, 40),
                                  Row(GameItemType::gem, 5, 1, 0)};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        random.Seed(seed);
        eng::LogCapture log;
        // Asks for more than there is: four rows have weight, and the five draws beyond them yield
        // no pick, though each is logged.
        const auto picks = draw.OpenChest2(rows, 9, false);
        ASSERT_EQ(picks.size(), 4u);  // every positive weight once, the zero row never
        std::set<int> items;
        for (const auto& p : picks) items.insert(p.Item);
        EXPECT_EQ(items, (std::set<int>{1, 2, 3, 4}));
        const auto draws = Draws(log);
        ASSERT_EQ(draws.size(), 9u);
        // Replays the draws by hand. With a first number of 35 the running sum goes 10, 30, 60; 60
        // is the first above 35, so the weight 30 is removed and the next total must be 70. The
        // comparison is strict, so a number of 10 belongs to the second row, and a zero weight can
        // never be hit.
        std::vector<int> left = {10, 20, 30, 40};
        for (size_t i = 0; i < 4; ++i) {
            int total = 0;
            for (int w : left) total += w;
            EXPECT_EQ(draws[i].second, total);
            int running = 0;
            for (size_t k = 0; k < left.size(); ++k)
                if ((running += left[k]) > draws[i].first) {
                    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
        }
        EXPECT_EQ(draws[4].second, 0);
    }
}

TEST_F(ChestDrawTest, MaxedSkillIsLeftOutExceptInTheTutorialChest) {
    collection.maxedSkills = {1};
    collection.characters = {3};
    const ChestDraw::Rows rows = {Row(GameItemType::skill, 1, 5, 90), Row(GameItemType::gold, 0, 50, 10),
                                  Row(GameItemType::newCharacter, 8, 1, 50), Row(GameItemType::character, 0, 2, 0)};
    for (const auto& c : draw.Candidates(rows, false)) EXPECT_NE(c.ItemType, GameItemType::skill);
    for (const auto& p : draw.OpenChest2(rows, 3, false)) EXPECT_NE(p.ItemType, GameItemType::skill);

    // The same rows and collection as above, yet the maxed skill 1 is now kept and is the entry
    // drawn.
    const auto tutorial = draw.OpenTutorialChest(rows);
    ASSERT_EQ(tutorial.chestList.size(), 3u);  // skill, gold and the character's cards; no new character
    const auto& drawn = tutorial.chestList.at(static_cast<size_t>(tutorial.findIndex));
    EXPECT_EQ(drawn.ItemType, GameItemType::skill);
    EXPECT_EQ(drawn.Item, 1);
    // The returned entries carry no weights, so the index is the only sign of what was drawn.
    for (const auto& c : tutorial.chestList) EXPECT_EQ(c.prob, 0);
}

TEST_F(ChestDrawTest, ChestWithoutRowsOrCandidatesReportsNone) {
    EXPECT_TRUE(draw.OpenChest2({}, 3, false).empty());
    for (const FindChestResult& r : {draw.OpenChest({}), draw.OpenTutorialChest({})}) {
        EXPECT_TRUE(r.chestList.empty());
        EXPECT_EQ(r.findIndex, FindChestResult::kNone);
    }
    // The tutorial chest needs a row for skill 1; skill 2 does not replace it, even with a
    // positive weight.
    const ChestDraw::Rows noSkillOne = {Row(GameItemType::gold, 0, 5, 0), Row(GameItemType::skill, 2, 5, 5)};
    EXPECT_EQ(draw.OpenTutorialChest(noSkillOne).findIndex, FindChestResult::kNone);
    collection.characters = {1};
    // A filled list does not mean something was drawn: the only candidate has weight 0. Callers
    // have to compare the index with kNone before using it.
    const auto allZero = draw.OpenChest({Row(GameItemType::character, 0, 5, 0)});
    EXPECT_EQ(allZero.chestList.size(), 1u);
    EXPECT_EQ(allZero.findIndex, FindChestResult::kNone);
}

TEST_F(ChestDrawTest, FixedSeedGivesTheSameDraws) {
    collection.characters = {1, 2};
    const ChestDraw::Rows rows = {Row(GameItemType::character, 0, 10, 40), Row(GameItemType::skill, 4, 3, 30),
                                  Row(GameItemType::gem, 0, 20, 20), Row(GameItemType::gold, 0, 500, 10)};
    // Seeds anew at the start, so both runs begin from the same state. The order of the calls
    // matters as well, since each opening moves the random source on.
    auto run = [&] {
        random.Seed(20190101);
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < 5; ++i)
            for (const auto& p : draw.OpenChest2(rows, 2, false)) out.emplace_back(static_cast<int>(p.ItemType), p.Item);
        const auto r = draw.OpenChest(rows);
        // The last pair is not a pick but the index and the list size. The pinned {4, 5} is entry
        // 4 of five candidates: two characters, the skill, the gem and the gold.
        out.emplace_back(r.findIndex, static_cast<int>(r.chestList.size()));
        return out;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Pinned: a change here changes what players draw for a given seed.
    const std::vector<std::pair<int, int>> pinned = {{11, 0}, {1, 2}, {12, 0}, {11, 0}, {1, 1}, {3, 4},
                                                     {12, 0}, {11, 0}, {1, 1}, {11, 0}, {4, 5}};
    EXPECT_EQ(first, pinned);
}

// 40000 single draws over weights 10/20/30/40: each share within 1.5 points of its weight
// (about six standard deviations for the largest share), for OpenChest2 and OpenChest alike.
TEST_F(ChestDrawTest, DrawsFollowTheWeights) {
    const ChestDraw::Rows rows = {Row(GameItemType::gem, 1, 1, 10), Row(GameItemType::gem, 2, 1, 20),
                                  Row(GameItemType::gem, 3, 1, 30), Row(GameItemType::gem, 4, 1, 40)};
    // For the 40 percent row one standard deviation is about 0.245 points with this many draws.
    // The fixture's fixed seed makes the shares the same in every run.
    constexpr int kDraws = 40000;
    std::map<int, int> picks, roulette;
    for (int i = 0; i < kDraws; ++i) {
        ++picks[draw.OpenChest2(rows, 1, false).at(0).Item];
        const auto r = draw.OpenChest(rows);
        ++roulette[r.chestList.at(static_cast<size_t>(r.findIndex)).Item];
    }
    for (int item = 1; item <= 4; ++item) {
        // The weights add up to 100, so each one is also the expected percentage.
        const double expected = item * 10.0;
        EXPECT_NEAR(100.0 * picks[item] / kDraws, expected, 1.5) << "OpenChest2 item " << item;
        EXPECT_NEAR(100.0 * roulette[item] / kDraws, expected, 1.5) << "OpenChest item " << item;
    }
}
