#include <gtest/gtest.h>

#include <string>

#include "battle/fighter/PlayCharacter.h"
#include "battle/match/GamePlayManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/ShellFixture.h"

namespace {

using LobbyDuel = ShellFixture;

// Today's duel from the main page, and back: the battle shows instead of the lobby, the shell
// leaves the back key to the battle, and leaving the match returns to the main page.
TEST_F(LobbyDuel, TheDuelButtonPlaysTodaysDuelAndLeavingItReturnsToTheMainPage) {
    ASSERT_TRUE(Run(std::string("press ") + kMain + "/Button_Duel\nframes 30"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Play);
    EXPECT_TRUE(Run("expect UIRoot_Play active\nexpect UIManager/UIMain inactive\nexpect " + std::string(kGold) +
                    " inactive"));
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->matchInfoPtr());
    ASSERT_TRUE(Run("key back"));
    EXPECT_FALSE(eng::YesNoDialog::Open());

    ui->flow()->EndPlay(false);
    t.Frames(1);
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_Main);
    EXPECT_TRUE(Run(std::string("expect ") + kMain + " active\nexpect UIRoot_Play inactive\nexpect " + kGold + " active"));
}

// The local duel from the lobby: each player's keys sit on one side of the keyboard (blue A and S,
// red L and K), and the buttons' key caps and pictures say the same.
TEST_F(LobbyDuel, EachPlayerOfTheLocalDuelKeepsToOneSideOfTheKeyboard) {
    const std::string select = kSelect;
    ASSERT_TRUE(Run("press " + std::string(kMain) + "/Main_Button_Mode2/Duel\nframes 3\n"
                    "press " + select + "/SelectInfo/ButtonSelectVS/P1\n"
                    "press " + select + "/CharacterScrollViewVS/Right\nwait 1.5\n"
                    "press " + select + "/SelectInfo/ButtonSelectVS/P2\n"
                    "press UIManager/UIMain/UILobbyLeft/Button_Start/Available\nuntil UIRoot_Play active 5"));
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }));
    const std::string play = "UIRoot_Play/UIPlay/";
    EXPECT_TRUE(Run("expect " + play + "AttackBlue/Key/Label text A\nexpect " + play + "SkillBlue/Key/Label text S\n" +
                    "expect " + play + "AttackRed/Key/Label text L\nexpect " + play + "SkillRed/Key/Label text K"));
    auto picture = [&](const char* button) {
        eng::GameObject* g = t.world.Find(play + button);
        auto* image = g ? g->GetComponent<eng::Image>() : nullptr;
        return image ? image->sprite() : std::string("<none>");
    };
    EXPECT_EQ(picture("AttackBlue"), picture("AttackRed"));  // both are attack buttons
    PlayCharacter* blue = match->blueEnabled()[0];
    PlayCharacter* red = match->redEnabled()[0];
    struct Case {
        const char* key;
        PlayCharacter* attacks;
    } attacks[] = {{"A", blue}, {"L", red}, {"Space", nullptr}};
    for (const Case& c : attacks) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(t.StepUntil([&] { return blue->IsAttackEnable() && red->IsAttackEnable(); }, 60 * 5));
        ASSERT_TRUE(Run(std::string("key ") + c.key));
        EXPECT_EQ(blue->IsAttackEnable(), c.attacks != blue);
        EXPECT_EQ(red->IsAttackEnable(), c.attacks != red);
    }
    struct Skill {
        const char* key;
        int side;  // 0 blue, 1 red
    } skills[] = {{"S", 0}, {"K", 1}};
    for (const Skill& c : skills) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(t.StepUntil([&] { return match->IsSkillEnable(c.side); }, 60 * 60));
        const bool otherBefore = match->IsSkillEnable(1 - c.side);
        ASSERT_TRUE(Run(std::string("key ") + c.key));
        EXPECT_FALSE(match->IsSkillEnable(c.side));
        EXPECT_EQ(match->IsSkillEnable(1 - c.side), otherBefore);
    }
}

}  // namespace
