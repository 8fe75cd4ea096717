// The banners of a round and of the match name the sides as the players sit: "you" and the
// rival against the computer, 1P and 2P when two people share the keyboard.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "battle/display/UIPlay.h"
#include "engine/scene/GameObject.h"
#include "core/UILocalize.h"
#include "support/ModeBattle.h"

namespace {

// The word a banner shows (the test screen loads no word table: the code is what it asks for).
int Word(const UIPlay& play, const char* banner) {
    const eng::GameObject* g = play.gameObject().FindChild(std::string("Pop_GameResult/") + banner + "/Word");
    const auto* label = g ? g->GetComponent<UILocalize>() : nullptr;
    return label ? label->WordCode : -1;
}

struct Case {
    const char* mode;
    int blueWin, redLose, redScore;
};

class UIPlayBanners : public testing::TestWithParam<Case> {};

TEST_P(UIPlayBanners, NameTheSidesAsThePlayersSit) {
    const Case c = GetParam();
    ModeBattle battle;
    ASSERT_TRUE(battle.StartInPlay(c.mode));
    EXPECT_EQ(Word(*battle.play, "Result_BlueWin"), c.blueWin);
    EXPECT_EQ(Word(*battle.play, "Result_RedLose"), c.redLose);
    EXPECT_EQ(Word(*battle.play, "Result_RedScore"), c.redScore);
}

INSTANTIATE_TEST_SUITE_P(Modes, UIPlayBanners,
                         // 9114 "1P WINS!", 9117 "2P LOSES", 9119 "2P SCORES!"; 9102 "YOU WIN!", 9105 "RIVAL LOSES",
                         // 9107 "ROUND LOST".
                         testing::Values(Case{"1on1", 9114, 9117, 9119}, Case{"battle", 9102, 9105, 9107}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.mode == std::string("1on1") ? "duel" : info.param.mode);
                         });

}  // namespace
