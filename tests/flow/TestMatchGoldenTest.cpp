// Pins the result line of every test match mode for two seeds, so a change anywhere in the engine
// or the battle that moves a match shows at once. When a change is meant to move matches, commit
// the new lines with the reason.
#include <gtest/gtest.h>

#include "flow/TestMatchRun.h"

namespace {

struct Golden {
    const char* mode;
    uint64_t seed;
    const char* line;
};

const Golden kGolden[] = {
    {"battle", 7, "result: mode=battle code=0 rounds=2 frames=2103 winner=red blue=0 red=2 place=0 reward=30 chest=0 card=3"},
    {"battle", 11, "result: mode=battle code=0 rounds=2 frames=1844 winner=red blue=0 red=2 place=0 reward=30 chest=1 card=0"},
    {"1on1", 7, "result: mode=1on1 code=1 rounds=2 frames=1758 winner=red blue=0 red=2 place=0 reward=50 chest=1 card=0"},
    {"1on1", 11, "result: mode=1on1 code=1 rounds=2 frames=1788 winner=red blue=0 red=2 place=0 reward=50 chest=1 card=0"},
    {"tagmatch", 7, "result: mode=tagmatch code=2 rounds=2 frames=5362 winner=blue blue=0 red=0 place=0 reward=240 chest=1 card=0"},
    {"tagmatch", 11, "result: mode=tagmatch code=2 rounds=3 frames=5515 winner=blue blue=0 red=0 place=0 reward=240 chest=1 card=0"},
    {"3vs3", 7, "result: mode=3vs3 code=1 rounds=1 frames=3687 winner=blue blue=1 red=0 place=0 reward=250 chest=0 card=3"},
    {"3vs3", 11, "result: mode=3vs3 code=0 rounds=1 frames=5199 winner=red blue=0 red=1 place=0 reward=60 chest=1 card=0"},
    {"survival", 7, "result: mode=survival code=1 rounds=1 frames=3846 winner=blue blue=0 red=0 place=1 reward=400 chest=4 card=0"},
    {"survival", 11, "result: mode=survival code=0 rounds=1 frames=3562 winner=red blue=0 red=0 place=4 reward=80 chest=1 card=0"},
};

class TestMatchGolden : public testing::TestWithParam<Golden> {};

TEST_P(TestMatchGolden, ResultLineIsUnchanged) {
    const Golden& g = GetParam();
    const TestMatchRun run = TestMatchRun::Play(g.mode, g.seed);
    EXPECT_EQ(run.outcome, TestMatchRun::Outcome::ended);
    EXPECT_EQ(run.line, g.line);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, TestMatchGolden, testing::ValuesIn(kGolden),
                         [](const testing::TestParamInfo<Golden>& info) {
                             std::string name = std::string(info.param.mode) + "_seed" + std::to_string(info.param.seed);
                             return name;
                         });

TEST(TestMatchRunTest, AnUnknownOrEmptyModeIsRefused) {
    EXPECT_EQ(TestMatchRun::Play("", 1).outcome, TestMatchRun::Outcome::unknownMode);
    EXPECT_EQ(TestMatchRun::Play("duel", 1).outcome, TestMatchRun::Outcome::unknownMode);
}

}  // namespace
