// Each kind used by a fighter: its cooldown, how long its state or instance lasts (by the level
// rule), and that every instance it took goes back to the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/skills/SkillFixture.h"

namespace {

// Frames a wait of s seconds of game time takes at 60 frames a second.
int FramesOf(float s) { return static_cast<int>(std::ceil(s * 60.0f)); }

struct Case {
    const char* name;
    SkillType kind;
    int lv;
    // What the fighter keeps while the kind lasts (none for kinds that only place objects).
    std::function<bool(const PlayCharacter&)> state;
    // Frames from the use until every instance is back, from the numbers at lv (0: not timed here).
    std::function<int(const IFighterSkills::Numbers&)> lifetime;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

int Duration(const IFighterSkills::Numbers& n) { return FramesOf(n.duration); }

const Case kCases[] = {
    {"chain hook", SkillType::CHAINHOOK, 2, nullptr, nullptr},
    {"fire ring above its levels", SkillType::FIRERING, 7, nullptr, Duration},
    {"fart", SkillType::FART, 2, nullptr, nullptr},
    {"double jump", SkillType::DOUBLEJUMP, 2, [](const PlayCharacter& f) { return f.doubleJumpOn(); }, nullptr},
    {"mine at level 0", SkillType::MINE, 0, nullptr, [](const auto& n) { return FramesOf(n.duration) + 120; }},
    {"decoy", SkillType::DECOY, 2, [](const PlayCharacter& f) { return f.decoyOn(); }, nullptr},
    {"force", SkillType::FORCE, 2, nullptr, Duration},
    {"AT field", SkillType::AT_FIELD, 2, [](const PlayCharacter& f) { return f.atField() != nullptr; }, Duration},
    {"thorns", SkillType::THORNS, 2, [](const PlayCharacter& f) { return f.thorns() != nullptr; }, Duration},
};

struct SkillUseTest : ::testing::TestWithParam<Case>, SkillFixture {};

TEST_P(SkillUseTest, CoolsDownLastsItsLevelsTimeAndHandsEveryInstanceBack) {
    const Case& c = GetParam();
    Duel(c.kind, c.lv);
    IFighterSkills::Numbers n, lv1;
    ASSERT_TRUE(manager->GetSkillNumbers(c.kind, c.lv, n));
    manager->GetSkillNumbers(c.kind, 1, lv1);
    if (c.lv < 1 || c.lv > 5) {
        EXPECT_FLOAT_EQ(n.duration, lv1.duration);
    }
    ASSERT_TRUE(blue->IsSkillEanble());

    blue->UseSkill();
    EXPECT_FALSE(blue->IsSkillEanble());
    int frame = 0, stateOff = 0, allBack = 0, ready = 0;
    if (c.state) {
        EXPECT_TRUE(c.state(*blue));
    }
    while (frame < 60 * 20 && !(ready && allBack && (!c.state || stateOff))) {
        Frames(1);
        ++frame;
        if (c.state && !stateOff && !c.state(*blue)) stateOff = frame;
        if (!allBack && manager->liveCount() == 0) allBack = frame;
        if (!ready && blue->IsSkillEanble()) ready = frame;
    }
    // The cooldown is whole seconds on the unscaled clock: one frame either way of rounding.
    EXPECT_GE(ready, n.coolTime * 60);
    EXPECT_LE(ready, n.coolTime * 60 + 1);
    if (c.state) {
        EXPECT_EQ(stateOff, FramesOf(n.duration));
    }
    if (c.lifetime) {
        EXPECT_EQ(allBack, c.lifetime(n));
    }
    EXPECT_GT(allBack, 0);
    EXPECT_EQ(manager->liveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SkillUseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string s = info.param.name;
                             for (char& ch : s)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

}  // namespace

namespace {

struct SkillAITest : ::testing::TestWithParam<SkillType>, SkillFixture {};

// The AI rows of every kind lead an AI fighter to use its skill in a real bout.
TEST_P(SkillAITest, AnAIFighterUsesItsSkill) {
    auto redTeam = Team({2}, 5, static_cast<int>(GetParam()));
    SetUpMatch(Team({1}), redTeam, true);
    Ready();
    Start();
    EXPECT_GT(FramesUntil([&] { return !red->IsSkillEanble(); }, 60 * 60), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SkillAITest,
                         ::testing::Values(SkillType::CHAINHOOK, SkillType::FIRERING, SkillType::FART,
                                           SkillType::DOUBLEJUMP, SkillType::MINE, SkillType::DECOY,
                                           SkillType::FORCE, SkillType::AT_FIELD, SkillType::THORNS));

}  // namespace
