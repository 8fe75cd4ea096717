/*
 * Drives the battle display on a fixture-built screen and checks what its widgets show and which
 * commands its buttons send. Apart from the construction test, each test starts a match in some
 * mode, calls setters on play, and reads the outcome back by widget name through Bar, Fill and
 * Shown. Seconds lets time run, so animations can be checked halfway and after their end. Button
 * effects arrive as strings in rig.controls->calls, where order counts as well as content.
 */
#include <gtest/gtest.h>

#include "battle/display/UIPlay.h"
#include "battle/display/UIPlayBattleSkillInfo.h"
#include "core/LanguageWordSource.h"
#include "core/LocalizeManager.h"
#include "core/UIButtonEvent.h"
#include "engine/input/HostEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "UIPlayFixture.h"

#include <map>
#include <utility>

namespace {

// Calls the press handler directly with an empty event, so neither screen position nor a covering
// panel plays a part. The object must carry a UIButtonEvent, as the result is not checked for
// null.
void Press(eng::GameObject* button) { button->GetComponent<UIButtonEvent>()->OnPointerDown({}); }

}  // namespace

TEST_F(UIPlayTest, ScreenIsBuiltFromContentWithEveryWidget) {
    ASSERT_NE(rig.play, nullptr);
    // Eleven idle entries a side is the starting point for the pool arithmetic in the damage
    // number test.
    EXPECT_EQ(play.side(UIPlay::kBlue).damageList.size(), 11u);
    EXPECT_EQ(play.side(UIPlay::kRed).hpuiList.size(), 5u);
    EXPECT_EQ(play.side(UIPlay::kBlue).characterLvStars.size(), 7u);  // one per level past the first, to 8
    for (int i = 0; i < 3; ++i) EXPECT_NE(play.skillPanel(i), nullptr);
}

TEST_F(UIPlayTest, UnanimatedHpSetsBothBarsAndTheBonus) {
    StartMatch(GameMode::Mode_Battle);
    play.SetPlayerHP(UIPlay::kBlue, 70, 15, false);
    play.SetPlayerHP(UIPlay::kRed, 40, 99, false);
    play.SetPlayerHP(7, 1, 1, false);  // not a side
    EXPECT_FLOAT_EQ(Bar("HP_Blue"), 70);
    EXPECT_FLOAT_EQ(Bar("HP_Blue2"), 70);
    EXPECT_FLOAT_EQ(Bar("HP_BlueBonus"), 15);
    EXPECT_FLOAT_EQ(Bar("HP_Red"), 40);
    EXPECT_FLOAT_EQ(Bar("HP_Red2"), 40);
}

TEST_F(UIPlayTest, AnimatedBonusChangesOnlyTheBonusBar) {
    StartMatch(GameMode::Mode_Battle);
    play.SetPlayerHP(UIPlay::kBlue, 80, 0, false);
    // The call also passes 100 hit points, yet both bars must stay at 80: here the animated change
    // belongs to the bonus bar alone.
    play.SetPlayerHP(UIPlay::kBlue, 100, 20, true);
    EXPECT_FLOAT_EQ(Bar("HP_BlueBonus"), 20);
    // Longer than the one-second bar animation, so a wrongly started one would have moved a bar by
    // now.
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Bar("HP_Blue"), 80);
    EXPECT_FLOAT_EQ(Bar("HP_Blue2"), 80);
}

TEST_F(UIPlayTest, HitDropsTheFrontBarAtOnceAndDrainsTheTrailInOneSecond) {
    StartMatch(GameMode::Mode_Battle);
    play.SetPlayerHP(UIPlay::kRed, 80, 0, false);
    play.SetPlayerHP(UIPlay::kRed, 50, 0, true);
    EXPECT_FLOAT_EQ(Bar("HP_Red"), 50);
    EXPECT_FLOAT_EQ(Bar("HP_Red2"), 80);
    Seconds(0.5f);
    // Halfway from 80 to 50 is 65. The drain moves 30 units a second, so the tolerance of 1.5
    // allows 0.05 s of step error.
    EXPECT_NEAR(Bar("HP_Red2"), 65, 1.5f);
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(Bar("HP_Red2"), 50);
    EXPECT_FLOAT_EQ(Bar("HP_Red"), 50);
}

TEST_F(UIPlayTest, SecondHitStopsTheFirstDrainWhereItStands) {
    StartMatch(GameMode::Mode_Battle);
    play.SetPlayerHP(UIPlay::kBlue, 80, 0, true);  // from 100
    Seconds(0.5f);
    // Read instead of computed: about 90 by now, halfway from 100 to 80. The second hit has to
    // start from this very value, without a jump.
    const float trail = Bar("HP_Blue2");
    play.SetPlayerHP(UIPlay::kBlue, 40, 0, true);
    EXPECT_FLOAT_EQ(Bar("HP_Blue"), 40);
    EXPECT_FLOAT_EQ(Bar("HP_Blue2"), trail);
    Seconds(0.6f);  // the first animation would have ended by now at 80
    // The new drain takes its own full second from about 90 to 40, so after 0.6 s it stands near
    // 60. An old animation still writing to the bar would pull it towards 80.
    EXPECT_LT(Bar("HP_Blue2"), trail);
    EXPECT_GT(Bar("HP_Blue2"), 40);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Bar("HP_Blue2"), 40);
}

// A heal swaps the roles of the two bars: the rear one jumps to the target and the front one
// climbs to it, here from 30 to 60.
TEST_F(UIPlayTest, HealRaisesTheTrailAtOnceAndFillsTheFront) {
    StartMatch(GameMode::Mode_Battle);
    play.SetPlayerHP(UIPlay::kBlue, 30, 0, false);
    play.SetPlayerHP(UIPlay::kBlue, 60, 0, true);
    EXPECT_FLOAT_EQ(Bar("HP_Blue2"), 60);
    EXPECT_FLOAT_EQ(Bar("HP_Blue"), 30);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Bar("HP_Blue"), 60);
}

TEST_F(UIPlayTest, DamageNumbersShowTheShortestFormAndThePoolGrowsOnlyWhenEmpty) {
    StartMatch(GameMode::Mode_Battle);
    // Whole numbers must lose their decimals, and 0.1f must not show the extra digits of its
    // binary value.
    const float hits[] = {12, 12.5f, 0, 0.1f};
    const char* shown[] = {"12", "12.5", "0", "0.1"};
    for (int i = 0; i < 4; ++i) play.SetDamageUI(UIPlay::kBlue, hits[i], {float(i), 2, 0});
    // The first four entries are in flight, in the order taken.
    int texts = 0;
    // The lookup by name gives one entry, but the pool's entries all share that name under one
    // parent, so the siblings are walked. The active ones are those in flight.
    for (auto& child : play.widget("DamageUIBlue")->parent()->children()) {
        if (child->name() != "DamageUIBlue" || !child->activeSelf()) continue;
        EXPECT_EQ(child->GetComponent<eng::Text>()->text(), shown[texts]);
        ++texts;
    }
    // Without this count the loop would also pass if no number had been shown at all.
    EXPECT_EQ(texts, 4);
    for (int i = 0; i < 8; ++i) play.SetDamageUI(3, 1, {0, 0, 0});  // any non-zero side is red
    // Eleven less the four blue hits leaves 7. The eight hits for side 3 came out of red's pool,
    // which leaves 3 there.
    EXPECT_EQ(play.side(UIPlay::kBlue).damageList.size(), 7u);
    EXPECT_EQ(play.side(UIPlay::kRed).damageList.size(), 3u);
    // The seven idle entries serve the first seven hits and the eighth needs a new one, so 4 + 8 =
    // 12 objects exist.
    for (int i = 0; i < 8; ++i) play.SetDamageUI(UIPlay::kBlue, 1, {0, 0, 0});  // twelve in flight
    int blueEntries = 0;
    for (auto& child : play.widget("DamageUIBlue")->parent()->children())
        if (child->name() == "DamageUIBlue") ++blueEntries;
    EXPECT_EQ(blueEntries, 12);
    Seconds(1.1f);
    // The entry made on demand is kept, so the pool ends at twelve and not at its first size of
    // eleven.
    EXPECT_EQ(play.side(UIPlay::kBlue).damageList.size(), 12u);
}

TEST_F(UIPlayTest, DamageNumbersInFlightWhenTheDisplayIsSwitchedOffGoBackToTheirPoolHidden) {
    StartMatch(GameMode::Mode_Battle);
    const size_t blue = play.side(UIPlay::kBlue).damageList.size();
    const size_t red = play.side(UIPlay::kRed).damageList.size();
    for (int i = 0; i < 3; ++i) play.SetDamageUI(UIPlay::kBlue, 5, {0, 0, 0});
    play.SetDamageUI(UIPlay::kRed, 5, {0, 0, 0});
    Seconds(0.5f);
    // Half a second in, the numbers are still in flight, so switching off has to return them
    // itself instead of leaving that to the end of the flight.
    play.gameObject().SetActive(false);
    play.gameObject().SetActive(true);
    EXPECT_EQ(play.side(UIPlay::kBlue).damageList.size(), blue);
    EXPECT_EQ(play.side(UIPlay::kRed).damageList.size(), red);
    // A full pool is not enough: an entry returned while still active would reappear on screen
    // when the display is switched on again.
    for (const char* name : {"DamageUIBlue", "DamageUIRed"})
        for (auto& child : play.widget(name)->parent()->children()) {
            if (child->name() != name) continue;
            EXPECT_FALSE(child->activeSelf()) << name;
        }
    Seconds(1.1f);  // nothing is returned twice
    EXPECT_EQ(play.side(UIPlay::kBlue).damageList.size(), blue);
    // One more flight after the interruption shows that an entry can still be taken and comes back
    // by the normal way.
    play.SetDamageUI(UIPlay::kBlue, 5, {0, 0, 0});
    Seconds(1.1f);
    EXPECT_EQ(play.side(UIPlay::kBlue).damageList.size(), blue);
}

TEST_F(UIPlayTest, CooldownFillGoesToThePanelOfTheMode) {
    struct Case {
        GameMode mode;
        int side;
        const char* widget;  // null: nothing changes
    } cases[] = {
        {GameMode::Mode_Battle, 0, "Skill_CoolTimeBlue_PVE"},
        {GameMode::Mode_Battle, 1, "Skill_CoolTimeRed_PVE"},
        {GameMode::Mode_TagMatch, 1, "Skill_CoolTimeRed_PVE"},
        {GameMode::Mode_1on1, 0, "Skill_CoolTimeBlue"},
        {GameMode::Mode_1on1, 1, "Skill_CoolTimeRed"},
        {GameMode::Mode_BattleSurvival, 0, "Skill_CoolTimeBlue_PVE"},
        {GameMode::Mode_BattleSurvival, 1, nullptr},
        {GameMode::Mode_Battle, 5, nullptr},
    };
    const char* all[] = {"Skill_CoolTimeBlue_PVE", "Skill_CoolTimeRed_PVE", "Skill_CoolTimeBlue", "Skill_CoolTimeRed"};
    for (const auto& c : cases) {
        // Each start must also clear the fill of the case before: the first case leaves 0.75 on
        // the blue PVE panel, and the second expects 0 there.
        StartMatch(c.mode);
        play.SetSkillCoolTime(c.side, 0, 0.75f);
        // Reading all four panels catches a fill that lands on a second panel besides the right
        // one.
        for (const char* w : all) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined.
            const bool target = c.widget && std::string(w) == c.widget;
            EXPECT_FLOAT_EQ(Fill(w), target ? 0.75f : 0.0f) << static_cast<int>(c.mode) << " " << c.side << " " << w;
        }
    }
}

TEST_F(UIPlayTest, ReadyGameClearsTheCooldownFills) {
    StartMatch(GameMode::Mode_1on1);
    play.SetSkillCoolTime(UIPlay::kBlue, 0, 1);
    play.SetSkillCoolTime(UIPlay::kRed, 0, 0.5f);
    play.ReadyGame();
    EXPECT_FLOAT_EQ(Fill("Skill_CoolTimeBlue"), 0);
    EXPECT_FLOAT_EQ(Fill("Skill_CoolTimeRed"), 0);
}

TEST_F(UIPlayTest, CountdownTextsAreShownAsGiven) {
    StartMatch(GameMode::Mode_Battle);
    for (const char* s : {"3", "2", "1", "FIGHT", ""}) {
        play.SetStartCount(s);
        EXPECT_EQ(play.startCount()->text(), s);
    }
}

TEST_F(UIPlayTest, RoundBannerNamesTheSideThatScoredAndLightsItsPips) {
    StartMatch(GameMode::Mode_Battle, 2);
    // The first argument is the side that lost the round, so kBlue brings up red's score banner.
    // The pips follow the two counts alone: 1 and 0 light blue's first pip and none of red's.
    play.ReadyNextGame(UIPlay::kBlue, 1, 0);
    EXPECT_TRUE(Shown("Pop_GameResult"));
    EXPECT_TRUE(Shown("Result_RedScore"));
    EXPECT_FALSE(Shown("Result_BlueScore"));
    const auto& bluePips = play.side(UIPlay::kBlue).pips;
    EXPECT_TRUE(bluePips[0]->activeSelf());
    EXPECT_FALSE(bluePips[1]->activeSelf());
    EXPECT_FALSE(play.side(UIPlay::kRed).pips[0]->activeSelf());
    // Frames show how many rounds are needed and pips how many are won, so the second frame is
    // visible while its pip is still dark.
    EXPECT_TRUE(play.side(UIPlay::kBlue).pipFrames[1]->activeSelf());
    EXPECT_FALSE(play.side(UIPlay::kBlue).pipFrames[2]->activeSelf());  // two rounds to win
    play.ReadyNextGame(4, 1, 1);  // not a side: the round banners stay
    EXPECT_TRUE(Shown("Result_RedScore"));
    // Red is the loser here, so blue's win and red's loss show together, and the round banner left
    // from before must go.
    play.EndGame(UIPlay::kRed, 2, 1);
    EXPECT_TRUE(Shown("Result_BlueWin") && Shown("Result_RedLose"));
    EXPECT_FALSE(Shown("Result_RedWin") || Shown("Result_BlueLose") || Shown("Result_RedScore"));
    play.DisableGameResult();
    EXPECT_FALSE(Shown("Pop_GameResult"));
}

TEST_F(UIPlayTest, LayoutFollowsTheMode) {
    struct Case {
        GameMode mode;
        bool pips, bluePve, bluePvp, redPve, redPvp, blueRow, redRow, redStars, redBar;
    } cases[] = {
        {GameMode::Mode_Battle, true, true, false, true, false, false, false, true, true},
        {GameMode::Mode_1on1, true, false, true, false, true, false, false, true, true},
        {GameMode::Mode_WorldTour, false, true, false, true, false, true, true, true, true},
        {GameMode::Mode_Battle3VS3, false, false, false, false, false, true, true, false, true},
        {GameMode::Mode_BattleSurvival, false, true, false, false, false, true, false, false, false},
    };
    for (const auto& c : cases) {
        // One screen passes through all the modes in turn, so each layout has to hide what the
        // previous one showed as well as show its own parts.
        StartMatch(c.mode);
        const int m = static_cast<int>(c.mode);
        EXPECT_EQ(Shown("Score_BlueBase"), c.pips) << m;
        EXPECT_EQ(Shown("Blue_PVE"), c.bluePve) << m;
        EXPECT_EQ(Shown("Blue_PVP"), c.bluePvp) << m;
        EXPECT_EQ(Shown("Red_PVE"), c.redPve) << m;
        EXPECT_EQ(Shown("Red_PVP"), c.redPvp) << m;
        EXPECT_EQ(Shown("Character_Blue"), c.blueRow) << m;
        EXPECT_EQ(Shown("Character_Red"), c.redRow) << m;
        EXPECT_EQ(Shown("Red_CharacterLvBase"), c.redStars) << m;
        EXPECT_EQ(Shown("HP_RedBase"), c.redBar) << m;
    }
    // Relay rows: one icon per listed fighter.
    const auto& slots = play.side(UIPlay::kBlue).characterSlots;
    EXPECT_TRUE(slots[2]->activeSelf());
    EXPECT_FALSE(slots[3]->activeSelf());
    // Passing 2 with a list of three fighters leaves 3 - 2 = 1 icon, so the row must also shrink
    // from the three it showed.
    play.SetNextPlayCharacter(UIPlay::kBlue, 2, {{1}, {2}, {3}});
    EXPECT_TRUE(slots[0]->activeSelf());
    EXPECT_FALSE(slots[1]->activeSelf());
}

TEST_F(UIPlayTest, CharacterInfoLightsStarsBelowTheLevelAndHidesAMissingSkill) {
    StartMatch(GameMode::Mode_Battle);
    play.SetCharacterInfo(UIPlay::kBlue, 1, 1, 6, 2, 3);
    const auto& blue = play.side(UIPlay::kBlue);
    int lit = 0;
    // A star stands for a level past the first: weapon level 6 lights 5, and character level 1
    // lights none. activeSelf adds 0 or 1 to the sum.
    for (auto* s : blue.weaponLvStarsPVE) lit += s->activeSelf();
    EXPECT_EQ(lit, 5);
    lit = 0;
    for (auto* s : blue.characterLvStars) lit += s->activeSelf();
    EXPECT_EQ(lit, 0);
    EXPECT_TRUE(Shown("Blue_Skill_PVE"));
    EXPECT_FALSE(blue.skillIconPVE->sprite().empty());
    // Zeros in the last two places mean no skill, and the panel shown by the call before has to
    // disappear again.
    play.SetCharacterInfo(UIPlay::kBlue, 1, 1, 1, 0, 0);
    EXPECT_FALSE(Shown("Blue_Skill_PVE"));
    EXPECT_FALSE(Shown("Blue_Skill"));
}

TEST_F(UIPlayTest, AttackButtonsActOnPressByMode) {
    // In the local duel each button attacks for its own side: red's records side 1 and blue's side
    // 0.
    StartMatch(GameMode::Mode_1on1);
    Press(play.widget("AttackRed"));
    Press(play.widget("AttackBlue"));
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"Attack 1", "Attack 0"}));
    rig.controls->calls.clear();
    // Against the AI both buttons serve the blue player: AttackRed attacks for side 0 and
    // AttackBlue uses the skill.
    StartMatch(GameMode::Mode_Battle);
    Press(play.widget("AttackRed"));
    Press(play.widget("AttackBlue"));
    // With the skill not ready, the last press must record nothing, so the list below ends after
    // two entries.
    rig.controls->blueSkillReady = false;
    Press(play.widget("AttackBlue"));
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"Attack 0", "UseSkill 0"}));
}

TEST_F(UIPlayTest, AMousePressOnTheScreenReachesTheButtonUnderIt) {
    StartMatch(GameMode::Mode_Battle);
    eng::HostEvents host;
    // Sends the release too, so no press is still held when the next begins. Unlike Press, this
    // goes by screen position and so depends on what lies on top.
    auto press = [&](eng::Vec2 at) {
        host.Apply(t.world, {eng::HostEvent::Kind::PointerDown, "", at});
        host.Apply(t.world, {eng::HostEvent::Kind::PointerUp, "", at});
    };
    // Positions are offsets from the centre at 640, 360, with y growing upwards: 360 - 270 = 90 is
    // near the bottom edge.
    press({640 + 520, 360 - 270});  // the attack button, bottom right
    press({640 - 520, 360 - 270});  // the skill button, bottom left
    press({640, 360 + 320});        // the pause button
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"Attack 0", "UseSkill 0", "Pause"}));
    EXPECT_TRUE(Shown("Pop_GamePause"));
    press({640 + 520, 360 - 270});  // under the pause panel now
    // The same point worked before the pause, so a count still at 3 shows that the panel takes the
    // press.
    EXPECT_EQ(rig.controls->calls.size(), 3u);
}

TEST_F(UIPlayTest, SkillIconsUseTheSkillOnlyWhenReady) {
    StartMatch(GameMode::Mode_1on1);
    rig.controls->redSkillReady = false;
    play.widget("SkillRed")->SendMessageUpwards("OnSkill01_PlayerRed");
    play.widget("SkillBlue")->SendMessageUpwards("OnSkill01_PlayerBlue");
    play.widget("SkillBlue")->SendMessageUpwards("OnSkill02_PlayerBlue");
    // Three messages leave one call: red is not ready, and the two sent from blue's icon make a
    // single use between them.
    EXPECT_EQ(rig.controls->calls, (std::vector<std::string>{"UseSkill 0"}));
}

namespace {

// The countdown's and the round title's words in Chinese, as the language table would give them.
struct BannerWords : LanguageWordSource {
    std::map<std::pair<int, LanguageType>, LanguageInfo> words{
        {{UIPlay::kFightWord, LanguageType::ZH_chs}, {"开战！", 96}},
        {{UIPlay::kRoundWord, LanguageType::ZH_chs}, {"第{0}回合", 40}},
    };
    const LanguageInfo* GetLanguageWord(int id, LanguageType language) const override {
        auto it = words.find({id, language});
        // The pointer leads into the map itself, so it is good only while this object lives. Null
        // means there is no word for that id and language.
        return it == words.end() ? nullptr : &it->second;
    }
};

}  // namespace

TEST_F(UIPlayTest, CountdownAndRoundTitleShowTheirWordsInThePlayersLanguage) {
    BannerWords words;
    LocalizeManager* localize = LocalizeManager::instance();
    // The manager is a shared instance while words is local to this test, so the source has to be
    // detached before the test returns.
    localize->SetWordSource(&words);
    localize->ChangeLanguage(LanguageType::ZH_chs);
    StartMatch(GameMode::Mode_Battle);
    const int layoutSize = play.startCount()->fontSize();
    EXPECT_FALSE(Shown("StartCountPlate"));

    play.SetStartCount("3");
    EXPECT_TRUE(Shown("StartCountPlate"));
    play.SetStartCount(UIPlay::kFightCue);
    EXPECT_EQ(play.startCount()->text(), "开战！");
    // The count is a label of a kind: the cue keeps the count's size, not its word's (96).
    EXPECT_EQ(play.startCount()->fontSize(), layoutSize);
    EXPECT_NE(layoutSize, 96);
    play.SetStartCount("");
    EXPECT_FALSE(Shown("StartCountPlate"));
    // The next match counts down at the layout's size again, not the word's.
    StartMatch(GameMode::Mode_Battle);
    play.SetStartCount("3");
    EXPECT_EQ(play.startCount()->text(), "3");
    EXPECT_EQ(play.startCount()->fontSize(), layoutSize);

    // Each decided round names the coming one; the final banner has no round title.
    auto* title = play.widget("RoundTitle")->GetComponent<eng::Text>();
    play.ReadyNextGame(UIPlay::kRed, 1, 0);
    EXPECT_TRUE(Shown("RoundTitle"));
    // The {0} in the pattern takes the number of the coming round: 2 after one decided round, 3
    // after two.
    EXPECT_EQ(title->text(), "第2回合");
    play.ReadyNextGame(UIPlay::kBlue, 1, 1);
    EXPECT_EQ(title->text(), "第3回合");
    play.EndGame(UIPlay::kRed, 2, 1);
    EXPECT_FALSE(Shown("RoundTitle"));
    // A new match starts counting its rounds from the first.
    StartMatch(GameMode::Mode_Battle);
    play.ReadyNextGame(UIPlay::kRed, 1, 0);
    EXPECT_EQ(title->text(), "第2回合");
    // Ends the manager's hold on the local table. The checks above are all EXPECT, which carry on
    // after a failure; a failed ASSERT would return early and skip this line.
    localize->SetWordSource(nullptr);
}

TEST_F(UIPlayTest, AgainstTheAIOnlyThePlayersControlsShowWithTheirKeys) {
    struct Case {
        GameMode mode;
        bool skillIcons;
        const char* leftKey;
        const char* rightKey;
    };
    // In the local duel each player's keys sit on their own side: blue A, red L.
    const Case cases[] = {
        {GameMode::Mode_Battle, false, "S", "A"},
        {GameMode::Mode_WorldTour, false, "S", "A"},
        {GameMode::Mode_1on1, true, "A", "L"},
    };
    for (const Case& c : cases) {
        StartMatch(c.mode);
        EXPECT_EQ(Shown("SkillBlue"), c.skillIcons) << static_cast<int>(c.mode);
        EXPECT_EQ(Shown("SkillRed"), c.skillIcons) << static_cast<int>(c.mode);
        // Both attack buttons stay in every mode, since against the AI the left one is the skill
        // button. That is why it carries the key S there and the right one A.
        EXPECT_TRUE(Shown("AttackRed"));
        EXPECT_TRUE(Shown("AttackBlue"));
        auto* left = play.widget("AttackBlue")->GetComponentInChildren<eng::Text>();
        // ASSERT stops the test here, because the next line would dereference a null label.
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->text(), c.leftKey) << static_cast<int>(c.mode);
        auto* right = play.widget("AttackRed")->GetComponentInChildren<eng::Text>();
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->text(), c.rightKey) << static_cast<int>(c.mode);
    }
}
