/*
 * Checks how the picture animation derives its wait from the frame rate, and how looping, pausing
 * and the finish callback behave over counted frames.
 */
#include <gtest/gtest.h>

#include "core/FrameAni.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

using PqTools::FrameAni;

TEST(FrameAniTest, FrameWaitIsRoundedToTwoDecimalsHalvesToEven) {
    EXPECT_FLOAT_EQ(FrameAni::FrameWait(25), 0.04f);
    // 12.5 hundredths lies halfway and goes to the even 12; likewise 2.5 goes to 2 below. A rate
    // of zero gives no wait instead of a division by zero.
    EXPECT_FLOAT_EQ(FrameAni::FrameWait(8), 0.12f);  // 0.125
    EXPECT_FLOAT_EQ(FrameAni::FrameWait(3), 0.33f);
    EXPECT_FLOAT_EQ(FrameAni::FrameWait(40), 0.02f);  // 0.025
    EXPECT_FLOAT_EQ(FrameAni::FrameWait(0), 0);
}

TEST(FrameAniTest, LoopsInRealTimeAndClearingLoopEndsAfterThePassAndItsFinish) {
    TestWorld t;
    auto* g = t.world.CreateObject("Logo");
    // Kept hidden until the pictures, rate and callback are set, so that it starts with them.
    g->SetActive(false);
    auto* ani = g->AddComponent<FrameAni>();
    ani->Sprites = {"logo_1", "logo_2", "logo_3"};
    ani->FrameRate = 10;  // 0.1 s: six frames each
    int finishes = 0;
    ani->SubscribePlayFinish([&] { ++finishes; });
    g->SetActive(true);
    t.world.time().SetTimeScale(0);  // real time: the pause does not hold it
    t.Frames(1);
    ASSERT_NE(ani->image(), nullptr);
    EXPECT_EQ(ani->image()->sprite(), "logo_1");
    t.Frames(7);
    EXPECT_EQ(ani->image()->sprite(), "logo_2");
    // Twenty frames in all: one pass takes 3 * 6 = 18, so the second has just begun when Loop is
    // cleared.
    t.Frames(12);
    EXPECT_EQ(finishes, 1);
    ani->Loop = false;
    t.Frames(60);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(ani->image()->sprite(), "logo_3");  // the last picture stays
}

TEST(FrameAniTest, WithoutLoopTheFirstPictureStays) {
    TestWorld t;
    auto* ani = t.world.CreateObject("Logo")->AddComponent<FrameAni>();
    ani->Sprites = {"a", "b"};
    ani->Loop = false;
    int finishes = 0;
    ani->SubscribePlayFinish([&] { ++finishes; });
    t.Frames(60);
    EXPECT_EQ(ani->image()->sprite(), "a");
    EXPECT_EQ(finishes, 0);
}
