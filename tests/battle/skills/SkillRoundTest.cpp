// Skill objects across the rounds of a real match.
#include <gtest/gtest.h>

#include "battle/match/MatchFixture.h"
#include "battle/skills/SkillManager.h"
#include "engine/scene/Templates.h"

namespace {

// Puts the real skill manager in the match's links, so the match itself can clear skill objects
// between rounds.
struct SkillRoundTest : ::testing::Test, MatchFixture {
    SkillRoundTest() {
        manager = eng::Templates::Instantiate(world, "skills/SkillManager")->GetComponent<SkillManager>();
        match->SetLinks(display, end, flow, manager);
    }
    // Gives the fighters the same manager as the match; the test calls it after InitPlay and
    // before PlayStart.
    void LinkFighters() {
        for (PlayCharacter* f : {Blue(), Red()}) f->SetLinks(nullptr, nullptr, nullptr, nullptr, manager);
    }
    SkillManager* manager = nullptr;
};

TEST_F(SkillRoundTest, TheNextRoundStartsWithEverySkillObjectBackInThePool) {
    auto info = Duel(GameMode::Mode_Battle, 2);
    for (auto* side : {&info->characterListBlue, &info->characterListRed}) {
        (*side)[0][0].skillNo = static_cast<int>(SkillType::AT_FIELD);
        (*side)[0][0].skillLv = 1;
    }
    // Replaces the field the loop gave red, leaving its level at 1, so the two sides use different
    // pools.
    info->characterListRed[0][0].skillNo = static_cast<int>(SkillType::MINE);
    match->InitPlay(info);
    LinkFighters();
    match->PlayStart();
    ASSERT_TRUE(StepToState(GamePlayManager::GameState::play));
    Blue()->UseSkill();
    Red()->UseSkill();
    ASSERT_EQ(manager->liveCount(), 2);
    KnockOut(1);
    // Confirms that the first round is over; otherwise the next wait could be met by the round
    // still in play.
    ASSERT_NE(match->GetCurrentGameState(), GamePlayManager::GameState::play);
    ASSERT_TRUE(StepToState(GamePlayManager::GameState::play));
    EXPECT_EQ(manager->liveCount(), 0);
    EXPECT_EQ(Blue()->atField(), nullptr);
    EXPECT_EQ(manager->pooledCount(SkillType::AT_FIELD), 1);
    EXPECT_EQ(manager->pooledCount(SkillType::MINE), 1);
    // Both sides can take an AT field now: two different objects.
    Blue()->UseSkill(SkillType::AT_FIELD, 1);
    Red()->UseSkill(SkillType::AT_FIELD, 1);
    // The pool held one field, so one side reuses it and the other needs a new object.
    EXPECT_NE(Blue()->atField(), Red()->atField());
}

}  // namespace
