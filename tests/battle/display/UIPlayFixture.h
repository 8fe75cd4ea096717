#pragma once
// A headless world with the battle screen built from its content, for the display's tests.
#include <gtest/gtest.h>

#include <string>

#include "battle/display/UIPlay.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/PlayDisplayStandIns.h"
#include "support/TestWorld.h"

class UIPlayTest : public ::testing::Test {
protected:
    TestWorld t;
    BattleDisplayRig rig{t.world};
    UIPlay& play = *rig.play;

    void StartMatch(GameMode mode, int gameCount = 2) {
        rig.flow->mode = mode;
        play.Init();
        play.InitPlay(gameCount, {1, 2, 3}, {4, 5});
        play.ReadyGame();
    }
    bool Shown(const std::string& name) const { return play.widget(name)->activeSelf(); }
    float Bar(const std::string& name) const { return play.widget(name)->GetComponent<eng::Slider>()->value(); }
    float Fill(const std::string& name) const { return play.widget(name)->GetComponent<eng::Image>()->fillAmount(); }
    // Adding a half rounds to the nearest frame, so a product that falls just under a whole number
    // does not lose one.
    void Seconds(float s) { t.Frames(static_cast<int>(s * 60 + 0.5f)); }
};
