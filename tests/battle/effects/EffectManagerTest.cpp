/*
 * Checks the pools of the effect manager: copies are made by InitEffect, handed out active by
 * GetEffect, and come back either through ReturnEffect or by their own timer. The tests cover an
 * exhausted pool, a paused clock and the case where both ways of returning meet on the same copy.
 */
#include <gtest/gtest.h>

#include "battle/effects/Effect.h"
#include "battle/effects/EffectManager.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"
#include "support/TestWorld.h"

namespace {

using Type = EffectManager::EffectType;

struct EffectsFixture : TestWorld {
    EffectManager* effects;
    EffectsFixture() {
        // Runs before the template is instantiated, so that the manager component is known when
        // the template is built.
        RegisterGameComponents();
        effects = eng::Templates::Instantiate(world, "battle/EffectManager")->GetComponent<EffectManager>();
    }
};

TEST(EffectManager, NothingBeforeInitAndNothingForNone) {
    EffectsFixture f;
    EXPECT_EQ(f.effects->GetEffect(Type::Hit), nullptr);
    f.effects->InitEffect();
    EXPECT_EQ(f.effects->GetEffect(Type::None), nullptr);
    int total = 0;
    for (Type t : {Type::Fire, Type::Hit, Type::LeftWallEffect, Type::RightWallEffect, Type::GroundJumpEffect,
                   Type::ItemHeal, Type::explosion01})
        total += f.effects->IdleCount(t);
    EXPECT_EQ(total, 28);
}

TEST(EffectManager, SixHitsUseTheFivePreMadeAndMakeASixth) {
    EffectsFixture f;
    f.effects->InitEffect();
    std::vector<eng::GameObject*> out;
    for (int i = 0; i < 6; ++i) out.push_back(f.effects->GetEffect(Type::Hit));
    EXPECT_EQ(f.effects->IdleCount(Type::Hit), 0);
    for (auto* e : out) {
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->activeSelf());
        EXPECT_EQ(e->GetComponent<Effect>()->effectType, Type::Hit);
    }
    for (auto* e : out) f.effects->ReturnEffect(e);
    // The sixth copy joins the pool on its return, so one more is idle than at the start.
    EXPECT_EQ(f.effects->IdleCount(Type::Hit), 6);
}

TEST(EffectManager, AnEffectReturnsOnceByItsTimerAndNotAgainByItsHolder) {
    EffectsFixture f;
    f.effects->InitEffect();
    eng::GameObject* e = f.effects->GetEffect(Type::Hit);  // gives itself back after 0.5 s
    ASSERT_NE(e, nullptr);
    f.world.time().SetTimeScale(0);  // a paused battle does not count
    f.Frames(120);
    EXPECT_TRUE(e->activeSelf());
    f.world.time().SetTimeScale(1);
    // The 120 paused frames must not count: 29 + 1 running frames make the half second.
    f.Frames(29);
    EXPECT_TRUE(e->activeSelf());
    f.Frames(1);
    EXPECT_FALSE(e->activeSelf());
    EXPECT_EQ(e->parent(), &f.effects->gameObject());
    EXPECT_EQ(f.effects->IdleCount(Type::Hit), 5);

    eng::LogCapture log;
    f.effects->ReturnEffect(e);  // the holder gives it back too late
    EXPECT_EQ(f.effects->IdleCount(Type::Hit), 5);
    EXPECT_TRUE(log.Contains("given back twice"));
    int handedOut = 0;
    // Five requests empty the pool of five. Had the late return queued e a second time, it could
    // be handed out twice.
    for (int i = 0; i < 5; ++i) handedOut += f.effects->GetEffect(Type::Hit) == e;
    EXPECT_EQ(handedOut, 1);
    EXPECT_NE(f.effects->GetEffect(Type::Hit), e);  // a sixth request makes a new copy
}

TEST(EffectManager, AHeldEffectGivenBackEarlyStopsItsTimer) {
    EffectsFixture f;
    f.effects->InitEffect();
    eng::GameObject* e = f.effects->GetEffect(Type::LeftWallEffect);
    f.Frames(10);
    f.effects->ReturnEffect(e);
    // The pool need not hand out e first, so requests go on until it turns up. This ends only if
    // the return really put e back.
    eng::GameObject* again = f.effects->GetEffect(Type::LeftWallEffect);
    while (again != e) again = f.effects->GetEffect(Type::LeftWallEffect);  // reach that copy
    // 10 + 25 = 35 frames since the first request, past the 30 of the old timer, but only 25 into
    // the new one. Five more complete it.
    f.Frames(25);  // the first timer would have fired by now
    EXPECT_TRUE(e->activeSelf());
    f.Frames(5);
    EXPECT_FALSE(e->activeSelf());
}

}  // namespace
