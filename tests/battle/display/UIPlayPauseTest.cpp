/*
 * Checks what may pause the battle display, what must not, and how time runs on afterwards. Pause
 * requests come from the button, the back key or the application going to the background, and show
 * up in the pause panel, the world's time scale and the calls the rig's controls record. The later
 * tests cover the waits that depend on this time: the revive offer, the survival exit button and
 * the notices that hide themselves.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "UIPlayFixture.h"

using UIPlayPauseTest = UIPlayTest;

TEST_F(UIPlayPauseTest, PauseStopsTimeAndTheDisplaysWaits) {
    StartMatch(GameMode::Mode_Battle);
    int fired = 0;
    play.ShowWait(0.5f, [&] { ++fired; });
    // Starts the trail moving towards 40, so that the pause catches a bar in motion as well as a
    // wait.
    play.SetPlayerHP(UIPlay::kRed, 40, 0, true);
    play.OnGamePause();
    EXPECT_TRUE(Shown("Pop_GamePause"));
    EXPECT_EQ(t.world.time().timeScale(), 0);
    const float trail = Bar("HP_Red2");
    // Three seconds is far more than the wait of half a second, so only stopped time can keep it
    // from firing.
    Seconds(3);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(Bar("HP_Red2"), trail);
    play.OnGameContinue();
    EXPECT_EQ(t.world.time().timeScale(), 1);
    Seconds(0.6f);
    EXPECT_EQ(fired, 1);
    // The bar measures unscaled time: it finishes on its first step after resuming.
    EXPECT_FLOAT_EQ(Bar("HP_Red2"), 40);
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(UIPlayPauseTest, ResumeRestoresSlowMotionAndNeverLeavesTimeStopped) {
    StartMatch(GameMode::Mode_Battle);
    t.world.time().SetTimeScale(0.2f);
    play.OnGamePause();
    play.OnGameContinue();
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 0.2f);
    // A speed of 0 is not brought back on resume. Restoring it would leave the game standing still
    // with the panel closed, so it becomes 1.
    t.world.time().SetTimeScale(0);
    play.OnGamePause();
    play.OnGameContinue();
    EXPECT_EQ(t.world.time().timeScale(), 1);
}

TEST_F(UIPlayPauseTest, BackKeyTogglesPauseExceptInTheTutorialOrAfterTheEnd) {
    StartMatch(GameMode::Mode_Battle);
    eng::Input::PressBack();
    // The back key is noticed when a frame is stepped, so each press needs one before the panel is
    // checked.
    t.Frames(1);
    EXPECT_TRUE(Shown("Pop_GamePause"));
    eng::Input::PressBack();
    t.Frames(1);
    EXPECT_FALSE(Shown("Pop_GamePause"));
    rig.flow->tutorial = true;
    eng::Input::PressBack();
    t.Frames(1);
    EXPECT_FALSE(Shown("Pop_GamePause"));
    rig.flow->tutorial = false;
    play.GameEnd();
    eng::Input::PressBack();
    t.world.SetApplicationPaused(true);
    t.Frames(1);
    EXPECT_FALSE(Shown("Pop_GamePause"));
}

TEST_F(UIPlayPauseTest, ThePauseButtonDoesNothingOnceTheMatchIsDecidedUntilTheNextMatch) {
    // The two passes cover both ways a match ends for the display: the final banner and the opened
    // result.
    for (bool finalBanner : {true, false}) {
        StartMatch(GameMode::Mode_Battle);
        if (finalBanner) play.EndGame(UIPlay::kRed, 2, 0);
        else play.GameEnd();  // the result is open
        play.widget("Button_Pause")->SendMessageUpwards("OnGamePause");
        EXPECT_FALSE(Shown("Pop_GamePause"));
        EXPECT_EQ(t.world.time().timeScale(), 1);
        // Starting the next match is what lets the button work again.
        StartMatch(GameMode::Mode_Battle);
        play.widget("Button_Pause")->SendMessageUpwards("OnGamePause");
        EXPECT_TRUE(Shown("Pop_GamePause"));
        play.OnGameContinue();
    }
    // One pair for each pass: the presses after the end never reached the controls.
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"Pause", "Resume", "Pause", "Resume"}));
}

TEST_F(UIPlayPauseTest, GoingToTheBackgroundPausesButNotDuringTheReviveOffer) {
    StartMatch(GameMode::Mode_Battle);
    play.widget("Pop_GameRevive")->SetActive(true);
    play.OnGamePause();
    EXPECT_FALSE(Shown("Pop_GamePause"));
    play.widget("Pop_GameRevive")->SetActive(false);
    t.world.SetApplicationPaused(true);
    // No frame is stepped in between: the change of state must open the panel directly.
    EXPECT_TRUE(Shown("Pop_GamePause"));
    t.world.SetApplicationPaused(false);
    EXPECT_TRUE(Shown("Pop_GamePause"));  // returning does not resume
}

TEST_F(UIPlayPauseTest, ExitLeavesWithoutAResultAtNormalSpeed) {
    StartMatch(GameMode::Mode_Battle);
    play.OnGamePause();
    play.widget("Button_Exit")->SendMessageUpwards("OnExitGame");
    EXPECT_EQ(t.world.time().timeScale(), 1);
    // A single entry of false: play ended once, without a result.
    EXPECT_EQ(rig.flow->endPlays, (std::vector<bool>{false}));
}

TEST_F(UIPlayPauseTest, ReviveOfferGoesToItsPanelAndCannotBePausedOver) {
    StartMatch(GameMode::Mode_Battle);
    int answer = -1;
    play.OpenPopupRevive(0, [&](int a) { answer = a; });
    EXPECT_TRUE(Shown("Pop_GameRevive"));
    play.OnGamePause();
    EXPECT_FALSE(Shown("Pop_GamePause"));
    Seconds(3.2f);  // the offer's gauge ran out
    // The answer started at -1, so 0 shows that the callback ran when the time was up.
    EXPECT_EQ(answer, 0);
}

TEST_F(UIPlayPauseTest, SurvivalExitButtonAppearsAfterThreeSecondsUnlessCancelled) {
    StartMatch(GameMode::Mode_BattleSurvival);
    play.SetSurvivalModeDie();
    EXPECT_TRUE(Shown("ModeSurvivalUI"));
    EXPECT_FALSE(Shown("Blue_PVE"));
    // 2.9 and then 3.1 seconds bracket the moment the button appears.
    Seconds(2.9f);
    EXPECT_FALSE(Shown("ButtonExitNow"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown("ButtonExitNow"));
    play.widget("ButtonExitNow")->SendMessageUpwards("OnExitSurvivalMode");
    EXPECT_FALSE(Shown("ButtonExitNow"));
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"ExitSurvivalMode"}));
    play.SetSurvivalModeDie();
    // Ends the mode while the wait is running; the four seconds that follow would have shown the
    // button if the wait had survived.
    play.EndSurvivalMode();
    Seconds(4);
    EXPECT_FALSE(Shown("ButtonExitNow"));
}

TEST_F(UIPlayPauseTest, DuelBannerAndBonusNoticeHideThemselves) {
    StartMatch(GameMode::Mode_BattleSurvival);
    play.ShowDuelUI();
    play.ShowAddBonusHP();
    EXPECT_TRUE(Shown("DuelUI") && Shown("HPBonusUI"));
    // At 2.1 seconds the bonus notice is gone and the duel banner still stands; one second later
    // the banner is gone too.
    Seconds(2.1f);
    EXPECT_FALSE(Shown("HPBonusUI"));
    EXPECT_TRUE(Shown("DuelUI"));
    Seconds(1);
    EXPECT_FALSE(Shown("DuelUI"));
}
