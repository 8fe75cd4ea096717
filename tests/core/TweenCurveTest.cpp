/*
 * Checks components that move, turn, scale or tint an object along a curve. Play saves the present
 * value as the origin; from then on each frame adds to the elapsed time, reads the curve there and
 * blends From and To by the result. A tween ends by itself once it is past the curve's last key,
 * unless the curve repeats. Stopping runs the stop callback, and the origin is put back if the
 * argument of Stop or rollbackOrigin asks for it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/TweenCurvePosition.h"
#include "core/TweenCurveRotation.h"
#include "core/TweenCurveScale.h"
#include "core/TweenCurveSpriteColor.h"
#include "core/TweenCurveUIColor.h"
#include "core/TweenCurveUITextAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace {

// A curve from (0, 0) to (1, 1) that rises to 1.5 in its middle.
eng::AnimationCurve Overshoot() { return eng::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}); }

}  // namespace

TEST(TweenCurveTest, StopByCodeRunsTheStopCallbackOnceAndOnlyForAPlayingTween) {
    TestWorld t;
    auto* tw = t.world.CreateObject("Panel")->AddComponent<TweenCurvePosition>();
    tw->To = {10, 0, 0};
    int stops = 0;
    tw->SetStopCallback([&] { ++stops; });
    tw->Play(false);
    t.Frames(10);
    tw->Stop(false);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(tw->isPlay());
    tw->Stop(false);  // not playing: no callback
    EXPECT_EQ(stops, 1);
    tw->Play(false);
    // 70 frames are about 1.17 s, past the one second of the default curve; ending by itself runs
    // the callback just as Stop does.
    t.Frames(70);  // runs to its end
    EXPECT_EQ(stops, 2);
}

TEST(TweenCurveTest, PlayWithoutRestartChangesNothingAndRestartSavesTheOriginAgain) {
    TestWorld t;
    auto* g = t.world.CreateObject("Panel");
    auto* tw = g->AddComponent<TweenCurvePosition>();
    tw->isLocal = true;
    tw->To = {60, 0, 0};
    tw->Play(false);
    t.Frames(30);
    // The place reached after about half a second. The restart takes it as the new origin, so the
    // rollback below leads here and not back to 0.
    const float at = g->localPosition().x;
    tw->Play(false);
    // Still near 0.5 s after 30 frames; a Play that had restarted would have put it back to 0.
    EXPECT_GT(tw->elapsed(), 0.4f);
    tw->Play(true);
    EXPECT_EQ(tw->elapsed(), 0);
    tw->Stop(true);
    EXPECT_NEAR(g->localPosition().x, at, 1e-4f);  // the origin saved by the restart
}

TEST(TweenCurveTest, MissingTargetStopsAtOnceAndRunsTheCallback) {
    TestWorld t;
    auto* tw = t.world.CreateObject("Label")->AddComponent<TweenCurveUITextAlpha>();  // no text here
    int stops = 0;
    tw->SetStopCallback([&] { ++stops; });
    // With no text to fade, the tween is over before Play returns, and the callback still runs, so
    // a caller waiting for the end is told.
    tw->Play(true);
    EXPECT_FALSE(tw->isPlay());
    EXPECT_EQ(stops, 1);
}

TEST(TweenCurveTest, DoubleSpeedStopsJustAfterHalfASecond) {
    TestWorld t;
    auto* tw = t.world.CreateObject("Icon")->AddComponent<TweenCurveScale>();
    tw->curveSpeed = 2;
    tw->To = {2, 2, 1};
    tw->Play(true);
    // At double speed 29 frames reach 29 / 60 * 2 = 0.97 on the curve, and two more reach 1.03,
    // past its end at 1.
    t.Frames(29);
    EXPECT_TRUE(tw->isPlay());
    t.Frames(2);
    EXPECT_FALSE(tw->isPlay());
    EXPECT_EQ(tw->gameObject().localScale(), (eng::Vec3{2, 2, 1}));  // the last update past the end
}

TEST(TweenCurveTest, PositionClampsAnOvershootWhileColourFollowsIt) {
    TestWorld t;
    auto* g = t.world.CreateObject("Banner");
    auto* move = g->AddComponent<TweenCurvePosition>();
    move->isLocal = true;
    move->To = {100, 0, 0};
    move->animationCurve = Overshoot();
    auto* img = g->AddComponent<eng::Image>();
    auto* fade = g->AddComponent<TweenCurveUIColor>();
    fade->From = {0, 0, 0, 1};
    fade->To = {0.5f, 0.5f, 0.5f, 1};
    fade->animationCurve = Overshoot();
    move->Play(true);
    fade->Play(true);
    t.Frames(30);
    // After half a second the curve stands at 1.5. The position is held at To, 100 and not 150,
    // while the colour goes on to 0.5 * 1.5 = 0.75.
    EXPECT_NEAR(g->localPosition().x, 100, 1e-3f);
    EXPECT_NEAR(img->color().r, 0.75f, 1e-3f);
}

TEST(TweenCurveTest, LoopingCurvePlaysUntilStoppedAndRollbackRestoresTheStart) {
    TestWorld t;
    auto* g = t.world.CreateObject("Arrow");
    g->SetLocalRotation(10);
    auto* spin = g->AddComponent<TweenCurveRotation>();
    spin->From = {0, 0, 0};
    spin->To = {0, 0, 90};
    spin->rollbackOrigin = true;
    // Past its last key the curve runs back and forth, so it has no end at which the tween would
    // stop itself.
    spin->animationCurve.postWrapMode = eng::WrapMode::PingPong;
    spin->Play(true);
    t.Frames(30);
    EXPECT_NEAR(g->localRotation(), 45, 1.0f);  // rotations blend, not angles: near the middle
    t.Frames(600);
    EXPECT_TRUE(spin->isPlay());
    spin->Stop(false);  // rollbackOrigin puts it back anyway
    // 10 is the angle from before Play; From would have left 0.
    EXPECT_EQ(g->localRotation(), 10);
}

TEST(TweenCurveTest, TextAlphaRollbackKeepsTheLastAlphaSet) {
    TestWorld t;
    auto* g = t.world.CreateObject("Damage");
    auto* text = g->AddComponent<eng::Text>();
    text->SetColor({1, 0, 0, 0.3f});
    auto* fade = g->AddComponent<TweenCurveUITextAlpha>();
    fade->Play(true);
    t.Frames(30);
    const float alpha = text->color().a;
    EXPECT_NEAR(alpha, 0.5f, 0.02f);
    fade->Stop(true);
    // Rollback keeps the alpha of about 0.5 and does not return to 0.3. The red is unchanged
    // because this tween writes the alpha alone.
    EXPECT_EQ(text->color(), (eng::Color{1, 0, 0, alpha}));
}

TEST(TweenCurveTest, AutoPlayFromContentStartsWhenTheObjectStarts) {
    TestWorld t;
    auto* g = t.world.CreateObject("Logo");
    // Switched off while loading, so autoPlay has to wait until the object is switched on and
    // starts.
    g->SetActive(false);
    auto* tw = g->AddComponent<TweenCurveScale>();
    tw->Load(nlohmann::json::parse(R"({"autoPlay": true, "from": [0, 0, 1], "to": [1, 1, 1],
        "animationCurve": {"keys": [[0, 0, 1, 1], [2, 1, 1, 1]]}})"));
    g->SetActive(true);
    t.Frames(60);
    EXPECT_TRUE(tw->isPlay());
    // The keys lie at 0 and 2 s, so 60 frames reach the middle; the equal slopes at both ends
    // cancel out there and leave 0.5.
    EXPECT_NEAR(g->localScale().x, 0.5f, 0.02f);
}

TEST(TweenCurveTest, SpriteColourTweenTintsTheSceneRendererNotAUiImage) {
    // The tween cannot know this local type, so it has to reach it through eng::Colored.
    struct Sprite : eng::Component, eng::Colored {  // stands in for a sprite renderer
        eng::Color c;
        eng::Color color() const override { return c; }
        void SetColor(eng::Color x) override { c = x; }
    };
    TestWorld t;
    auto* g = t.world.CreateObject("Mine");
    // Sits on the same object as the sprite and must keep its default colour to the end.
    auto* img = g->AddComponent<eng::Image>();
    auto* sprite = g->AddComponent<Sprite>();
    auto* blink = g->AddComponent<TweenCurveSpriteColor>();
    blink->To = {1, 0, 0, 1};
    blink->Play(true);
    t.Frames(70);
    EXPECT_EQ(sprite->c, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(img->color(), eng::Color{});
}
