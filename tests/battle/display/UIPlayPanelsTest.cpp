/*
 * Checks the smaller parts of the battle display: skill panels, overhead HP bars and the versus
 * panel. The tests start a match in the mode they need, call the display as a controller would,
 * and step time to watch the bars move. Taps on skill panels end up in the rig's controls, whose
 * readiness flag and list of calls show whether a tap got through. The camera test builds its own
 * worlds, because it needs control over which cameras exist.
 */
#include <gtest/gtest.h>

#include "battle/display/UIPlayBattleSkillInfo.h"
#include "battle/display/UIPlayHPUI.h"
#include "battle/display/UIPlay_PopupBattleReady.h"
#include "data/save/UserDataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/UiView.h"
#include "engine/ui/Text.h"
#include "UIPlayFixture.h"

using UIPlayPanelsTest = UIPlayTest;

TEST_F(UIPlayPanelsTest, SkillPanelsAreHandedOutFromTheLastDown) {
    StartMatch(GameMode::Mode_Battle3VS3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(play.skillPanel(i)->gameObject().activeSelf());
    // The controller links from the last fighter to the first; the second has no skill.
    EXPECT_EQ(play.LinkBattleModeSkill(2, 3, 1, 2), 2);
    // The first argument is the fighter, the result is the panel: fighter 0 gets panel 1 because
    // panel 2 is already taken.
    EXPECT_EQ(play.LinkBattleModeSkill(0, 1, 4, 6), 1);
    EXPECT_FALSE(play.skillPanel(0)->gameObject().activeSelf());
    UIPlayBattleSkillInfo& panel = *play.skillPanel(1);
    EXPECT_EQ(panel.GetPlayerIndex(), 0);
    EXPECT_TRUE(panel.IsReadyClipPlaying());
    int lit = 0;
    for (auto* s : panel.stars()) lit += s->activeSelf();
    // The link passed 6 as its last argument, yet five stars are lit.
    EXPECT_EQ(lit, 5);
    // Takes the last free panel, 0, so the same call again finds none and returns -1.
    play.LinkBattleModeSkill(1, 2, 3, 1);
    EXPECT_EQ(play.LinkBattleModeSkill(1, 2, 3, 1), -1);  // three at most
}

TEST_F(UIPlayPanelsTest, SkillPanelTapCooldownAndKnockOut) {
    StartMatch(GameMode::Mode_Battle3VS3);
    const int index = play.LinkBattleModeSkill(2, 3, 1, 2);
    UIPlayBattleSkillInfo& panel = *play.skillPanel(index);
    // With the skill not ready, the tap must change nothing: the ready clip plays on, and the list
    // of calls below holds only the second tap.
    rig.controls->battleSkillReady = false;
    panel.gameObject().SendMessage("OnUseSkill");
    EXPECT_TRUE(panel.IsReadyClipPlaying());
    rig.controls->battleSkillReady = true;
    panel.gameObject().SendMessage("OnUseSkill");
    EXPECT_FALSE(panel.IsReadyClipPlaying());
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"UseSkill_BattleMode 2"}));
    play.SetSkillCoolTime(UIPlay::kBlue, index, 0.6f);
    play.SetSkillCoolTime(UIPlay::kRed, index, 0.1f);  // red has no panels
    // Still 0.6 and not 0.1: the call for red did not reach the blue panel with the same index.
    EXPECT_FLOAT_EQ(panel.coolTime()->fillAmount(), 0.6f);
    // A cool time of zero makes the panel ready again and restarts its clip.
    play.SetSkillCoolTime(UIPlay::kBlue, index, 0);
    EXPECT_TRUE(panel.IsReadyClipPlaying());
    play.UnlinkBattleModeSkill(index);
    // Unlinking does not hide the panel: it stays in view with a grey icon and its clip stopped.
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_FALSE(panel.IsReadyClipPlaying());
    EXPECT_EQ(panel.gameObject().FindChild("CharacterIcon")->GetComponent<eng::Image>()->material(),
              eng::UiMaterial::Grey);
}

TEST_F(UIPlayPanelsTest, OverheadBarMovesToItsNewValueInOneSecond) {
    StartMatch(GameMode::Mode_Battle3VS3);
    play.ShowCharacterHPUI(UIPlay::kRed, 1, true, "Rival");
    eng::GameObject* bar = play.side(UIPlay::kRed).hpuiList[1];
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(bar->GetComponent<UIPlayHPUI>()->userNameText()->text(), "Rival");
    auto* slider = bar->GetComponent<eng::Slider>();
    // The bar takes a percentage: 40 of 80 HP is 50.
    play.SetCharacterHPUI(UIPlay::kRed, 1, 40.0f / 80 * 100);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(slider->value(), 50);
    play.SetCharacterHPUI(UIPlay::kRed, 1, 25);
    Seconds(0.5f);
    // Halfway through the second the bar is midway between 50 and 25. The tolerance leaves room
    // for a frame or two, as one frame moves it by about 0.4.
    EXPECT_NEAR(slider->value(), 37.5f, 1.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 25);
    play.SetCharacterHPUIPos(UIPlay::kRed, 1, {2, 3, 0});
    EXPECT_FLOAT_EQ(bar->position().y, 4);  // one unit above the fighter (no arena camera here)
    play.ShowCharacterHPUI(3, 1, false, "");  // survival opponents use the red bars
    EXPECT_FALSE(bar->activeSelf());
}

// A bar goes one unit above its fighter, where the arena's camera shows that point in the UI's
// view; a camera tagged for the arena but switched off, or one of another tag, is passed over.
TEST(UIPlayOverheadBars, SitWhereTheArenaCameraShowsTheirFighters) {
    // Each pass has its own world, so no camera from the first is left over in the second.
    for (bool arenaOn : {true, false}) {
        SCOPED_TRACE(arenaOn ? "arena camera on" : "no arena camera on");
        TestWorld w;
        BattleDisplayRig r{w.world};
        r.flow->mode = GameMode::Mode_Battle3VS3;
        r.play->Init();
        r.play->InitPlay(2, {1, 2, 3}, {4, 5});
        r.play->ReadyGame();
        auto addCamera = [&](const char* name, const char* tag, eng::Vec3 at, bool on, bool ui) {
            eng::GameObject* g = w.world.CreateObject(name);
            g->SetTag(tag);
            g->SetPosition(at);
            auto* c = g->AddComponent<eng::Camera>();
            c->SetOrthographicSize(5);
            c->SetDrawsUI(ui);
            c->SetEnabled(on);
            return c;
        };
        // Carries the arena's tag and is created first, so a lookup that ignored the enabled state
        // would pick it and put the bar in the wrong place.
        addCamera("OffArena", "MainCamera", {9, 9, -10}, false, false);
        addCamera("Other", "Untagged", {-7, 2, -10}, true, false);
        eng::Camera* arena = addCamera("Arena", "MainCamera", {1.5f, 4, -10}, arenaOn, false);
        // Stands away from the arena camera, so a bar placed without the conversion between the
        // two views would miss the expected point.
        addCamera("UI", "Untagged", {3, -2, -10}, true, true);
        ASSERT_EQ(eng::Camera::Main(w.world), arenaOn ? arena : nullptr);
        r.play->SetCharacterHPUIPos(UIPlay::kRed, 1, {2, 3, 0});
        // Without an arena camera the raised point is used as it is: y = 3 plus one unit gives 4.
        eng::Vec2 expected{2, 4};
        if (arenaOn) {
            const eng::Vec3 screen = arena->WorldToScreenPoint({2, 4, 0});
            expected = eng::UiView::Of(w.world).FromScreen({screen.x, screen.y});
        }
        const eng::Vec3 at = r.play->side(UIPlay::kRed).hpuiList[1]->position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
    }
}

TEST_F(UIPlayPanelsTest, ANewOverheadValueReplacesTheMoveUnderWaySoTheBarNeverGoesBackUp) {
    StartMatch(GameMode::Mode_Battle3VS3);
    play.ShowCharacterHPUI(UIPlay::kRed, 1, true, "Rival");
    auto* slider = play.side(UIPlay::kRed).hpuiList[1]->GetComponent<eng::Slider>();
    play.SetCharacterHPUI(UIPlay::kRed, 1, 50);
    // The first move is still under way here: at an even pace from 100 to 50 the bar stands near
    // 85.
    Seconds(0.3f);
    play.SetCharacterHPUI(UIPlay::kRed, 1, 25);  // a second hit within the second
    float last = slider->value();
    // 70 frames outlast the one-second move. The check runs on each of them because an old move
    // still running would pull the bar up towards 50 only for moments.
    for (int frame = 0; frame < 70; ++frame) {
        t.Frames(1);
        ASSERT_LE(slider->value(), last) << "frame " << frame;
        last = slider->value();
    }
    EXPECT_FLOAT_EQ(slider->value(), 25);
}

TEST_F(UIPlayPanelsTest, EveryOverheadBarShowsItsNicknameTheFirstTime) {
    StartMatch(GameMode::Mode_Battle3VS3);
    const auto& bars = play.side(UIPlay::kRed).hpuiList;
    for (size_t i = 0; i < bars.size(); ++i) {
        const std::string name = "Rival" + std::to_string(i);
        play.ShowCharacterHPUI(UIPlay::kRed, static_cast<int>(i), true, name);
        // Read straight after the call with no frame stepped, so the name must be there as soon as
        // the bar is shown.
        EXPECT_EQ(bars[i]->GetComponent<UIPlayHPUI>()->userNameText()->text(), name) << "bar " << i;
    }
}

TEST_F(UIPlayPanelsTest, OverheadBarsStayHiddenOutsideTheTeamAndSurvivalModes) {
    StartMatch(GameMode::Mode_Battle);
    for (int side : {0, 1}) {
        play.ShowCharacterHPUI(side, 0, true, "x");
        play.SetCharacterHPUI(side, 0, 10);
        play.SetCharacterHPUIPos(side, 0, {1, 1, 0});
    }
    // Long enough for a move to finish if one had been started, so a value of 100 shows that the
    // calls were ignored.
    Seconds(1.1f);
    for (int side : {0, 1})
        for (auto* bar : play.side(side).hpuiList) {
            EXPECT_FALSE(bar->activeSelf());
            EXPECT_FLOAT_EQ(bar->GetComponent<eng::Slider>()->value(), 100);
        }
}

TEST_F(UIPlayPanelsTest, VersusPanelShowsRanksNamesAndTeams) {
    EXPECT_EQ(UIPlay_PopupBattleReady::RankText(0), "# - ");
    EXPECT_EQ(UIPlay_PopupBattleReady::RankText(-4), "# - ");
    EXPECT_EQ(UIPlay_PopupBattleReady::RankText(7), "#7");
    StartMatch(GameMode::Mode_BattleNew);
    GameMatchInfo match;
    match.gameMode = GameMode::Mode_BattleNew;
    match.enemyName = "Rival";
    match.enemyRank = 12;
    match.characterListBlue = {{{1, 3, 1, 3, 2, 2}, {2, 1, 2, 1, 0, 0}}};
    match.characterListRed = {{{4, 1, 4, 1, 0, 0}}};
    // The rank of 0 given here appears as "# - " on the blue side, while red's comes from the
    // match.
    play.OpenBattleReady(match, 0);
    EXPECT_TRUE(Shown("battleReadyPopup"));
    auto* panel = play.widget("battleReadyPopup")->GetComponent<UIPlay_PopupBattleReady>();
    EXPECT_EQ(panel->blueRank()->text(), "# - ");
    EXPECT_EQ(panel->redRank()->text(), "#12");
    EXPECT_EQ(panel->redName()->text(), "Rival");
    EXPECT_FALSE(panel->modeText()->text().empty());
    auto* blueCards = play.widget("BlueCharacterList");
    // Children count from 0, so with two blue fighters card 1 is filled and card 2 stays hidden.
    EXPECT_TRUE(blueCards->GetChild(1)->activeSelf());
    EXPECT_FALSE(blueCards->GetChild(2)->activeSelf());
    // The second fighter's entry ends in two zeros, and its card shows no skill.
    EXPECT_FALSE(blueCards->GetChild(1)->FindChild("Skill")->activeSelf());
    play.EndGame(UIPlay::kBlue, 0, 0);
    EXPECT_FALSE(Shown("battleReadyPopup"));
}
