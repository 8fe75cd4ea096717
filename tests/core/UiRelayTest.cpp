/*
 * Three small UI components run in a simulated world, and each is checked by what it passes on: a
 * press relay fed by pointer input, a relay that hands clip events to the objects above it, and a
 * component that turns its object over scaled time. Each test builds its own world, drives it by
 * input calls or by stepping frames, then reads public fields, counters or recorded messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Rotate.h"
#include "core/UIAnimEvent.h"
#include "core/UIButtonEvent.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "support/TestWorld.h"

TEST(UiRelayTest, ButtonEventPressRunsDownAndReleaseWithoutUpOnlyClearsPressed) {
    TestWorld t;
    auto* root = t.world.CreateObject("BattleUI");
    root->AddComponent<eng::UiRoot>();
    auto* attack = t.world.CreateObject("AttackRed", root);
    // The points {0, 0} and {10, 0} used below fall on this area, and {500, 0} falls off it.
    attack->AddComponent<eng::RectTransform>()->SetSizeDelta({120, 120});
    attack->AddComponent<eng::Image>();
    attack->AddComponent<eng::Button>();  // the press relay sits beside the button
    auto* relay = attack->AddComponent<UIButtonEvent>();
    int downs = 0;
    relay->OnPressDown = [&] { ++downs; };
    eng::UiInput input(t.world);

    input.Press({0, 0});
    EXPECT_TRUE(relay->Pressed);
    EXPECT_EQ(downs, 1);  // at the press, not at the release
    input.Move({500, 0});  // sliding off the button
    EXPECT_FALSE(relay->Pressed);
    input.Move({10, 0});
    EXPECT_TRUE(relay->Pressed);
    // OnPressUp is still unset, so the release has no callback to run and must simply clear
    // Pressed.
    input.Release({10, 0});
    EXPECT_FALSE(relay->Pressed);
    EXPECT_EQ(downs, 1);

    int ups = 0;
    relay->OnPressUp = [&] { ++ups; };
    input.Tap({0, 0});
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}

TEST(UiRelayTest, AnimEventRelaysClipEventsToTheParentAndItsAncestors) {
    TestWorld t;
    auto* popup = t.world.CreateObject("Popup");
    auto* panel = t.world.CreateObject("Panel", popup);
    auto* card = t.world.CreateObject("CardAnim", panel);
    std::vector<std::string> got;
    auto* popupHandler = popup->AddComponent<eng::Component>();
    popupHandler->BindMessage("OnFinish", [&] { got.push_back("popup:OnFinish"); });
    popupHandler->BindMessage("OnStartAttach", [&] { got.push_back("popup:OnStartAttach"); });
    // The panel has no handler for OnStartAttach, which must not keep that message from the popup.
    panel->AddComponent<eng::Component>()->BindMessage("OnFinish", [&] { got.push_back("panel:OnFinish"); });
    card->AddComponent<UIAnimEvent>();
    auto* anim = card->AddComponent<eng::Animation>();
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "reveal";
    clip->length = 0.5f;
    clip->AddEvent({0.2f, "OnStartAttach", {}});
    clip->AddEvent({0.5f, "OnFinish", {}});
    anim->AddClip(clip, "reveal");
    anim->Play("reveal");
    // Sixty frames make one second, so 40 frames run past the clip's end at 0.5 s and both events
    // fire.
    t.Frames(40);
    EXPECT_EQ(got, (std::vector<std::string>{"popup:OnStartAttach", "panel:OnFinish", "popup:OnFinish"}));
}

TEST(UiRelayTest, RotateTurnsAHundredDegreesPerSecondOfScaledTime) {
    TestWorld t;
    auto* g = t.world.CreateObject("Coin");
    g->SetLocalScale({2, 1, 1});
    auto* spin = g->AddComponent<Rotate>();
    t.Frames(60);
    EXPECT_NEAR(spin->angle.y, 100, 0.1f);
    // At 100 degrees the cosine is about -0.174, so x goes from 2 to about -0.35: past 90 degrees
    // the width turns negative.
    EXPECT_NEAR(g->localScale().x, 2 * std::cos(100 * eng::kDeg2Rad), 0.01f);
    t.world.time().SetTimeScale(0);
    t.Frames(60);
    EXPECT_NEAR(spin->angle.y, 100, 0.1f);
}
