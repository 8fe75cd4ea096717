/*
 * Runs the battle screen and the match together in a test world and checks that each follows the
 * other through countdown, hits, pause, skills, exit, replay and the team and survival modes. The
 * duel tests share a fixture that builds the screen in SetUp; tests that need other values or a
 * finished duel build their own world and keep a GameWiring alive beside it. Sound is silenced and
 * the components are registered before the wiring and the screen are made. Tests then step the
 * world to the state they need, act through widgets, keys or direct hits, and read the outcome
 * from the match as well as the display.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/match/GamePlayManager.h"
#include "battle/fighter/PlayCharacter.h"
#include "battle/fighter/PlayHitInfo.h"
#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlay.h"
#include "battle/display/UIPlayBattleSkillInfo.h"
#include "battle/display/UIPlayResultReplay.h"
#include "core/UIButtonEvent.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiView.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "support/PlayDisplayStandIns.h"
#include "support/TestWorld.h"

namespace {

// $TOBREL_SCREENSHOT_OUT keeps the picture elsewhere; by default it stays in the temp folder.
std::string OutPath() {
    // A variable that is set but empty counts as unset, so the picture then goes to the temp
    // folder.
    if (const char* keep = std::getenv("TOBREL_SCREENSHOT_OUT"); keep && *keep) return keep;
    // One file per test: tests run side by side in separate processes.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id keeps two runs of the same test at one time from removing or overwriting each
    // other's picture.
    return (std::filesystem::temp_directory_path() /
            ("tobrel_battle_screen_" + test + "_" + std::to_string(getpid()) + ".png"))
        .string();
}

// Counts the pixels that differ from one colour in a square around (cx, cy). Both ends of the
// loops are included, so half = 8 covers 17 x 17 = 289 pixels. Positions outside the image are
// skipped, so a square that hangs over the edge gives a lower count instead of a read out of
// range.
int CountDifferent(const eng::PixelImage& img, int cx, int cy, int half, eng::Rgba from) {
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && !(img.At(x, y) == from)) ++n;
    return n;
}

// Where a fighter's picture is on the saved image (top-left origin, y down).
eng::Vec2 OnPicture(const eng::World& world, const PlayCharacter& fighter) {
    // The drawn sprite may sit on a child away from the fighter's root, so its position is
    // preferred; the root's position serves when there is no sprite.
    const auto* sprite = fighter.gameObject().GetComponentInChildren<eng::SpriteRenderer>();
    const eng::Vec3 at = sprite ? sprite->gameObject().position() : fighter.gameObject().position();
    // Needs an enabled main camera in the world: the result is used without a check.
    const eng::Vec3 screen = eng::Camera::Main(world)->WorldToScreenPoint(at);
    // Screen y grows upward while image rows grow downward. With a height of 720, a screen y of
    // 500 becomes row 220.
    return {screen.x, static_cast<float>(eng::Screen::height()) - screen.y};
}

}  // namespace

// The battle screen with a duel against the AI, the match controller driving the display.
struct BattleScreenTest : ::testing::Test {
    // Declared before the wiring on purpose: members are destroyed in reverse order, so the wiring
    // goes first, while the world it was given still exists.
    TestWorld t;
    std::unique_ptr<GameWiring> wiring;
    UIPlay* play = nullptr;
    GamePlayManager* match = nullptr;

    // When one of the ASSERTs here fails, gtest skips the test body, which is why the tests use
    // play and match without checking them again.
    void SetUp() override {
        eng::Audio::UseSilence();
    RegisterGameComponents();
        wiring = std::make_unique<GameWiring>(t.world);
        play = BattleScreen::Build(t.world, BattleScreen::DuelValues());
        ASSERT_NE(play, nullptr);
        match = t.world.FindObjectOfType<GamePlayManager>();
        ASSERT_NE(match, nullptr);
    }
    // Steps the world until the countdown is over. A failed ASSERT leaves only this helper, so the
    // calling test still goes on to its next line.
    void Fight() {
        ASSERT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }));
    }
    // The sliders run from 0 to 100, the same scale as CurrentHPRatio, so the two can be compared
    // directly.
    float Bar(const char* name) const { return play->widget(name)->GetComponent<eng::Slider>()->value(); }
};

TEST_F(BattleScreenTest, CountdownRunsThroughTheDisplayIntoTheFight) {
    std::vector<std::string> seen;
    // The limit is 600 frames, ten seconds at 60 frames a second, so a countdown that never ends
    // fails the checks below instead of hanging.
    for (int i = 0; i < 60 * 10 && match->GetCurrentGameState() != GamePlayManager::GameState::play; ++i) {
        const std::string& s = play->startCount()->text();
        // Keeps a text only when it changes, and skips empty texts before the first real one.
        // Frames showing "", "3", "3", "2" are stored as "3", "2".
        if ((!seen.empty() || !s.empty()) && (seen.empty() || seen.back() != s)) seen.push_back(s);
        t.world.Step();
    }
    // The loop ends as soon as the state turns to play, before the text of that frame is read, so
    // it is added here. It may repeat the last entry, which the checks allow.
    seen.push_back(play->startCount()->text());
    EXPECT_EQ(seen.front(), "3");
    EXPECT_EQ(seen.back(), "");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "FIGHT"), seen.end());
}

TEST_F(BattleScreenTest, HitsOnAFighterMoveItsTeamBarAndShowTheDamage) {
    Fight();
    PlayCharacter* red = match->redEnabled()[0];
    // The hit is a quarter of the starting HP, but the bar is compared with the fighter's own
    // ratio and not with 75, so the test does not depend on how much of the hit gets through.
    red->Attacked(nullptr, red->InitHP() * 0.25f, PlayHitInfo{});
    EXPECT_NEAR(Bar("HP_Red"), red->CurrentHPRatio(), 0.01f);
    // HP_Red2 is the trail behind the front bar. No frame has been stepped since the hit, so it
    // must still be full.
    EXPECT_FLOAT_EQ(Bar("HP_Red2"), 100);
    bool damageShown = false;
    // Looks through all siblings instead of asking for one widget, because several objects may
    // carry this name and any active one proves that the damage is shown.
    for (auto& child : play->widget("DamageUIRed")->parent()->children())
        if (child->name() == "DamageUIRed" && child->activeSelf()) damageShown = true;
    EXPECT_TRUE(damageShown);
    // The fight goes on (more hits may land): the front bar follows at once, the trail catches up.
    t.Frames(30);
    EXPECT_NEAR(Bar("HP_Red"), red->CurrentHPRatio(), 0.01f);
    // Half a second after the hit the trail is on its way down but must not have passed the front
    // bar.
    EXPECT_LT(Bar("HP_Red2"), 100);
    EXPECT_GE(Bar("HP_Red2"), Bar("HP_Red"));
    // Exact equality is meant: the trail has to land on the front bar's value, not merely near it,
    // within 300 frames.
    EXPECT_TRUE(t.StepUntil([&] { return Bar("HP_Red2") == Bar("HP_Red"); }, 60 * 5));
}

TEST_F(BattleScreenTest, PauseButtonStopsTheFight) {
    Fight();
    play->widget("Button_Pause")->SendMessageUpwards("OnGamePause");
    EXPECT_TRUE(match->GetGamePause());
    // Taken after the pause and compared exactly, so even a tiny drift during the 60 frames fails
    // the test.
    const eng::Vec3 at = match->redEnabled()[0]->gameObject().position();
    t.Frames(60);
    EXPECT_EQ(match->redEnabled()[0]->gameObject().position().x, at.x);
    EXPECT_EQ(match->redEnabled()[0]->gameObject().position().y, at.y);
    play->widget("Button_Continue")->SendMessageUpwards("OnGameContinue");
    EXPECT_FALSE(match->GetGamePause());
}

TEST_F(BattleScreenTest, TheSkillKeyUsesTheSkillAndItsCooldownFills) {
    Fight();
    ASSERT_TRUE(match->IsSkillEnable(0));
    eng::Input::PressKey("S");
    // No frame is stepped after the key press: the skill must be spent at once.
    EXPECT_FALSE(match->IsSkillEnable(0));
    t.Frames(10);
    const float fill = play->widget("Skill_CoolTimeBlue_PVE")->GetComponent<eng::Image>()->fillAmount();
    EXPECT_GT(fill, 0);
    EXPECT_LE(fill, 1);
    // The cooldown gets up to 3600 frames, one minute. The empty fill below means something only
    // once the skill is ready again.
    ASSERT_TRUE(t.StepUntil([&] { return match->IsSkillEnable(0); }, 60 * 60));
    EXPECT_FLOAT_EQ(play->widget("Skill_CoolTimeBlue_PVE")->GetComponent<eng::Image>()->fillAmount(), 0);
}

TEST_F(BattleScreenTest, ExitFromThePausePanelStartsTheDuelAgainAtNormalSpeed) {
    Fight();
    // Takes the fighter below full HP, so that the value of 100 further down can only come from a
    // new start.
    match->redEnabled()[0]->Attacked(nullptr, 10, PlayHitInfo{});
    play->widget("Button_Pause")->SendMessageUpwards("OnGamePause");
    play->widget("Button_Exit")->SendMessageUpwards("OnExitGame");
    EXPECT_EQ(t.world.time().timeScale(), 1);
    EXPECT_FALSE(play->widget("Pop_GamePause")->activeSelf());
    // Read before any frame is stepped, so the exit itself must have reset the bar.
    EXPECT_FLOAT_EQ(Bar("HP_Red"), 100);
    Fight();
    EXPECT_FLOAT_EQ(match->redEnabled()[0]->CurrentHPRatio(), 100);
    // Exactly one: the fighter of the abandoned duel must not stay in the list beside the new one.
    EXPECT_EQ(match->redEnabled().size(), 1u);
}

TEST_F(BattleScreenTest, ANewMatchStartsAtNormalSpeedWithNoPauseLeftOver) {
    Fight();
    play->widget("Button_Pause")->SendMessageUpwards("OnGamePause");
    // Makes sure time really stands still; otherwise the check for normal speed after the restart
    // would prove nothing.
    ASSERT_EQ(t.world.time().timeScale(), 0);
    // The new match gets its own copy of the settings, so it does not share one object with the
    // match it replaces.
    BattleScreen::Start(t.world, std::make_shared<GameMatchInfo>(*match->matchInfoPtr()));
    EXPECT_EQ(t.world.time().timeScale(), 1);
    EXPECT_FALSE(play->widget("Pop_GamePause")->activeSelf());
    EXPECT_FALSE(match->GetGamePause());
    EXPECT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }, 60 * 10));
}

TEST(BattleScreenDuel, ADecidedDuelShowsItsFinalBannerThenPlaysAgain) {
    TestWorld t;
    eng::Audio::UseSilence();
    RegisterGameComponents();
    GameWiring wiring(t.world);
    UIPlayResultReplay* popups = wiring.resultStandIn();
    UIPlay* play = BattleScreen::Build(t.world, BattleScreen::DuelValues(), true);
    ASSERT_NE(play, nullptr);
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    // No input is sent in this test: the duel has to decide itself within 36000 frames, ten
    // minutes at 60 a second.
    ASSERT_TRUE(t.StepUntil([&] { return popups->results() == 1; }, 60 * 60 * 10));
    EXPECT_TRUE(play->widget("Pop_GameResult")->activeSelf());
    // Either side may win, so one of the two banners is enough.
    EXPECT_TRUE(play->widget("Result_BlueWin")->activeSelf() || play->widget("Result_RedWin")->activeSelf());
    EXPECT_TRUE(play->isGameEnd());
    // The result stays open for kSeconds; five spare frames carry the test past the moment it
    // closes and the next duel begins.
    t.Frames(int(UIPlayResultReplay::kSeconds * 60) + 5);
    EXPECT_FALSE(play->widget("Pop_GameResult")->activeSelf());
    EXPECT_FALSE(play->isGameEnd());
    EXPECT_EQ(match->blueScore() + match->redScore(), 0);
    EXPECT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }));
}

TEST(BattleScreenDuel, PauseDoesNothingUnderTheFinalBannerAndTheReplayStartsAtNormalSpeed) {
    TestWorld t;
    eng::Audio::UseSilence();
    RegisterGameComponents();
    GameWiring wiring(t.world);
    UIPlayResultReplay* popups = wiring.resultStandIn();
    UIPlay* play = BattleScreen::Build(t.world, BattleScreen::DuelValues(), true);
    ASSERT_NE(play, nullptr);
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    auto pause = [&] { play->widget("Button_Pause")->SendMessageUpwards("OnGamePause"); };
    // True when either the panel or the match says paused, so EXPECT_FALSE demands that neither of
    // them reacted.
    auto paused = [&] { return play->widget("Pop_GamePause")->activeSelf() || match->GetGamePause(); };
    // Waits for the banner and not for results(), because the first press has to fall between the
    // two.
    ASSERT_TRUE(t.StepUntil([&] {
        return play->widget("Result_BlueWin")->activeSelf() || play->widget("Result_RedWin")->activeSelf();
    }, 60 * 60 * 10));
    // The speed is read rather than taken to be 1: what matters here is only that the press leaves
    // it alone.
    const float scale = t.world.time().timeScale();
    pause();  // the banner is up, the result not yet open
    EXPECT_FALSE(paused());
    EXPECT_EQ(t.world.time().timeScale(), scale);
    ASSERT_TRUE(t.StepUntil([&] { return popups->results() == 1; }, 60 * 10));
    pause();  // the result is open and the replay waits
    EXPECT_FALSE(paused());
    ASSERT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }, 60 * 10));
    EXPECT_EQ(t.world.time().timeScale(), 1);
    pause();  // the new duel can be paused again
    EXPECT_TRUE(paused());
}

TEST(BattleScreenTeam, TeamBattleOpensWithTheVersusPanelThenShowsSkillPanelsAndOverheadBars) {
    TestWorld t;
    eng::Audio::UseSilence();
    RegisterGameComponents();
    // The second fighter has no skill.
    const auto values = nlohmann::json::parse(R"({"testGameMode": 5,
        "blueCharacterList": [{"characterNo": 1, "Skill": 1, "SkillLv": 1}, {"characterNo": 2},
                              {"characterNo": 3, "Skill": 4, "SkillLv": 1}],
        "redCharacterList": [{"characterNo": 4}, {"characterNo": 5}, {"characterNo": 6}]})");
    GameWiring wiring(t.world);
    UIPlay* play = BattleScreen::Build(t.world, values);
    ASSERT_NE(play, nullptr);
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    t.Frames(30);
    EXPECT_TRUE(play->widget("battleReadyPopup")->activeSelf());
    EXPECT_EQ(play->widget("RedRank")->GetComponent<eng::Text>()->text(), "# - ");  // no opponent rank
    ASSERT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }));
    EXPECT_FALSE(play->widget("battleReadyPopup")->activeSelf());
    // Two fighters with a skill: panels 2 and 1, handed out from the last fighter down.
    EXPECT_TRUE(play->skillPanel(2)->gameObject().activeSelf());
    EXPECT_TRUE(play->skillPanel(1)->gameObject().activeSelf());
    EXPECT_FALSE(play->skillPanel(0)->gameObject().activeSelf());
    t.Frames(2);
    int shown = 0;
    // Each active bar adds 1, since a bool counts as 0 or 1. Three fighters on both sides make the
    // six expected below.
    for (int side : {UIPlay::kBlue, UIPlay::kRed})
        for (auto* bar : play->side(side).hpuiList) shown += bar->activeSelf();
    EXPECT_EQ(shown, 6);
    // Each bar floats above its fighter.
    const eng::Vec3 fighter = match->redEnabled()[0]->gameObject().position();
    const eng::Vec3 onScreen = eng::Camera::Main(t.world)->WorldToScreenPoint(fighter);
    // The bars live in the UI's view, so the fighter's place goes from the world to the screen
    // through the arena camera and from there into UI coordinates before it is compared.
    const eng::Vec2 inUi = eng::UiView::Of(t.world).FromScreen({onScreen.x, onScreen.y});
    const eng::GameObject* bar = play->side(UIPlay::kRed).hpuiList[0];
    EXPECT_GT(bar->position().y, inUi.y);
    EXPECT_NEAR(bar->position().x, inUi.x, 1.0f);
    // A tap on a ready panel uses its fighter's skill.
    UIPlayBattleSkillInfo& panel = *play->skillPanel(2);
    // The panel is asked for its fighter because the two numbers can differ: with the second
    // fighter left out, panel 1 belongs to fighter 0.
    ASSERT_TRUE(match->IsSkillEnable_BattleMode(panel.GetPlayerIndex()));
    panel.gameObject().SendMessage("OnUseSkill");
    EXPECT_FALSE(match->IsSkillEnable_BattleMode(panel.GetPlayerIndex()));
    EXPECT_FALSE(panel.IsReadyClipPlaying());
}

TEST(BattleScreenSurvival, SurvivalShowsOneOverheadBarPerFighterAndNoRedTeamBar) {
    TestWorld t;
    eng::Audio::UseSilence();
    RegisterGameComponents();
    const auto values = nlohmann::json::parse(R"({"testGameMode": 6,
        "blueCharacterList": [{"characterNo": 1}],
        "redCharacterList": [{"characterNo": 2}, {"characterNo": 3}, {"characterNo": 4}, {"characterNo": 5}]})");
    GameWiring wiring(t.world);
    UIPlay* play = BattleScreen::Build(t.world, values, true);
    ASSERT_NE(play, nullptr);
    GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }));
    t.Frames(2);
    int blue = 0, red = 0;
    for (auto* bar : play->side(UIPlay::kBlue).hpuiList) blue += bar->activeSelf();
    for (auto* bar : play->side(UIPlay::kRed).hpuiList) red += bar->activeSelf();
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(red, 4);  // the four opponents (teams 1 to 4) share the red bars
    EXPECT_FALSE(play->widget("HP_RedBase")->activeSelf());
    EXPECT_FALSE(play->widget("Red_PVE")->activeSelf());
    EXPECT_TRUE(play->widget("Blue_PVE")->activeSelf());
}

TEST_F(BattleScreenTest, AfterTwoSecondsTheDuelShowsBothFightersAndTheTeamBars) {
    t.Frames(120);

    const std::string path = OutPath();
    // Clears a picture left by an earlier run at a kept path, so it cannot be taken for this one.
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Screenshot::Save(t.world, path));
    auto img = eng::PixelImage::Load(path);
    ASSERT_TRUE(img);
    EXPECT_GT(img->DistinctColours(), 8);
    const eng::Rgba background = img->At(640, 200);
    // The team bars across the top: blue on the left, red on the right, full at the start.
    const eng::Rgba blueBar = img->At(310, 40), redBar = img->At(970, 40);
    // One channel must be high and another low; a white or grey pixel would pass the first test
    // but not the second.
    EXPECT_GT(blueBar.b, 200);
    EXPECT_LT(blueBar.r, 120);
    EXPECT_GT(redBar.r, 200);
    EXPECT_LT(redBar.b, 120);
    // Both fighters are drawn where the arena camera sees them.
    ASSERT_EQ(match->blueEnabled().size(), 1u);
    ASSERT_EQ(match->redEnabled().size(), 1u);
    for (const PlayCharacter* f : {match->blueEnabled()[0], match->redEnabled()[0]}) {
        const eng::Vec2 p = OnPicture(t.world, *f);
        // More than 200 of the 289 pixels around the fighter must differ from the background
        // sample.
        EXPECT_GT(CountDifferent(*img, int(p.x), int(p.y), 8, background), 200) << f->gameObject().name();
    }
}

TEST_F(BattleScreenTest, TheAttackKeyAndButtonMakeThePlayersFighterAttack) {
    Fight();
    PlayCharacter* blue = match->blueEnabled()[0];
    ASSERT_TRUE(blue->IsAttackEnable());
    eng::Input::PressKey("Space");
    EXPECT_FALSE(blue->IsAttackEnable());
    // The fighter must be ready again before the button is tried, or the last check would still be
    // seeing the effect of the key.
    ASSERT_TRUE(t.StepUntil([&] { return blue->IsAttackEnable(); }, 60 * 5));
    // Despite its name, this widget drives the blue fighter.
    play->widget("AttackRed")->GetComponent<UIButtonEvent>()->OnPointerDown({});
    EXPECT_FALSE(blue->IsAttackEnable());
}
