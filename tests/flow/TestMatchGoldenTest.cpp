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
    {"battle", 7, "result: mode=battle code=0 rounds=2 frames=1839 winner=red blue=0 red=2 place=0 reward=30 chest=0 card=3"},
    {"battle", 11, "result: mode=battle code=0 rounds=2 frames=2630 winner=red blue=0 red=2 place=0 reward=30 chest=0 card=2"},
    {"1on1", 7, "result: mode=1on1 code=1 rounds=2 frames=1841 winner=red blue=0 red=2 place=0 reward=50 chest=1 card=0"},
    {"1on1", 11, "result: mode=1on1 code=1 rounds=2 frames=2059 winner=red blue=0 red=2 place=0 reward=50 chest=1 card=0"},
    {"tagmatch", 7, "result: mode=tagmatch code=2 rounds=3 frames=8224 winner=blue blue=0 red=0 place=0 reward=240 chest=1 card=0"},
    {"tagmatch", 11, "result: mode=tagmatch code=3 rounds=4 frames=9726 winner=red blue=0 red=0 place=0 reward=0 chest=1 card=0"},
    {"3vs3", 7, "result: mode=3vs3 code=1 rounds=1 frames=4913 winner=blue blue=1 red=0 place=0 reward=250 chest=3 card=0"},
    {"3vs3", 11, "result: mode=3vs3 code=1 rounds=1 frames=5495 winner=blue blue=1 red=0 place=0 reward=250 chest=0 card=2"},
    {"survival", 7, "result: mode=survival code=1 rounds=1 frames=3848 winner=blue blue=0 red=0 place=2 reward=250 chest=3 card=0"},
    {"survival", 11, "result: mode=survival code=0 rounds=1 frames=7445 winner=red blue=0 red=0 place=3 reward=150 chest=0 card=2"},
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

// A match is the same however long the game ran before it: 14,819 and 17,586 frames are the
// lobby times of two runs of one sitting whose server answers came at different moments (the
// second past 256 s, where a float clock loses another bit).
TEST(TestMatchRunTest, AMatchPlaysTheSameHoweverLongTheGameRanBefore) {
    for (const char* mode : {"battle", "survival"}) {
        const std::string first = TestMatchRun::Play(mode, 7).line;
        for (int framesBefore : {14819, 17586})
            EXPECT_EQ(TestMatchRun::Play(mode, 7, framesBefore).line, first) << mode << " after " << framesBefore << " frames";
    }
}

TEST(TestMatchRunTest, AnUnknownOrEmptyModeIsRefused) {
    EXPECT_EQ(TestMatchRun::Play("", 1).outcome, TestMatchRun::Outcome::unknownMode);
    EXPECT_EQ(TestMatchRun::Play("duel", 1).outcome, TestMatchRun::Outcome::unknownMode);
}

}  // namespace
