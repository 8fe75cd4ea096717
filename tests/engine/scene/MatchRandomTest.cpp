#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.h"

namespace {

std::vector<int> Draws(eng::Random& random) {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(random.Range(0, 1000));
    return out;
}

}  // namespace

// A match draws the same whatever the lobby drew before it (a server answering a frame later
// sets off other draws there), and the next match draws differently.
TEST(MatchRandomTest, AMatchsStreamDependsOnTheRunsSeedAndItsNumberOnly) {
    TestWorld quiet(5), busy(5), other(6);
    for (int i = 0; i < 17; ++i) busy.world.random().Range(0, 100);
    quiet.world.BeginMatchRandom();
    busy.world.BeginMatchRandom();
    other.world.BeginMatchRandom();
    const std::vector<int> first = Draws(quiet.world.matchRandom());
    EXPECT_EQ(Draws(busy.world.matchRandom()), first);
    EXPECT_NE(Draws(other.world.matchRandom()), first) << "another run's seed, another match";
    // Lobby draws in between do not move the second match either.
    busy.world.random().Range(0, 100);
    quiet.world.BeginMatchRandom();
    busy.world.BeginMatchRandom();
    EXPECT_EQ(quiet.world.matchNumber(), 2u);
    const std::vector<int> second = Draws(quiet.world.matchRandom());
    EXPECT_NE(second, first);
    EXPECT_EQ(Draws(busy.world.matchRandom()), second);
}
