/*
 * Drives the currency bar of the opened game screen and reads back its counters, change labels and
 * effects. The saved amount and the display are separate: a test that gives the player gold
 * changes UserDataManager first, then tells the bar through RefreshGold or Show. The counter moves
 * towards its new number as frames are stepped, while the label and effect are set at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/ShellFixture.h"

namespace {

using GoldGem = ShellFixture;

// stoi stops at the first character that is not a digit, so a counter written as 1,600 would read
// as 1.
int Counter(const UIGoldGem& g, int group) { return std::stoi(g.counterText(group)->text()); }

TEST_F(GoldGem, AGainCountsUpAndPopsUpForFiveSeconds) {
    UserDataManager* data = UserDataManager::instance();
    const int before = data->GetGold();
    ASSERT_EQ(Counter(*gold, UIGoldGem::kGold), before);
    data->AddGold(600);
    gold->RefreshGold(600);
    EXPECT_EQ(gold->addText(UIGoldGem::kGold)->text(), "+600");
    EXPECT_TRUE(gold->addLabel(UIGoldGem::kGold)->activeSelf());
    EXPECT_TRUE(gold->effect(UIGoldGem::kGold)->activeSelf());
    t.Frames(4);
    const int midway = Counter(*gold, UIGoldGem::kGold);
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, before + 600);
    t.Frames(10);  // twelve 1/60 s steps and the count is done
    EXPECT_EQ(Counter(*gold, UIGoldGem::kGold), before + 600);
    // 4 + 10 + 280 = 294 frames, 4.9 s at 60 a second: the label is still up. The 10 frames after
    // it reach 304, past the 300 of five seconds.
    t.Frames(60 * 5 - 20);
    EXPECT_TRUE(gold->addLabel(UIGoldGem::kGold)->activeSelf());
    t.Frames(10);
    EXPECT_FALSE(gold->addLabel(UIGoldGem::kGold)->activeSelf());
    EXPECT_FALSE(gold->effect(UIGoldGem::kGold)->activeSelf());
}

TEST_F(GoldGem, ASpendShowsItsBareNumberWithoutEffectAndZeroStillShowsPlusZero) {
    UserDataManager::instance()->AddGold(100);
    // The saved gold just rose by 100, yet the label reads -30: its text comes from the argument,
    // not from the saved amount.
    gold->RefreshGold(-30);
    EXPECT_EQ(gold->addText(UIGoldGem::kGold)->text(), "-30");
    EXPECT_FALSE(gold->effect(UIGoldGem::kGold)->activeSelf());
    gold->RefreshGem(0);
    EXPECT_EQ(gold->addText(UIGoldGem::kGem)->text(), "+0");
    EXPECT_TRUE(gold->effect(UIGoldGem::kGem)->activeSelf());
}

// A spend must not read like a gain: its label is red-ish, a gain's after it green again.
TEST_F(GoldGem, ASpendReadsRedAndAGainAfterItGreen) {
    UserDataManager::instance()->AddGold(100);
    gold->RefreshGold(-50);
    const eng::Color spend = gold->addText(UIGoldGem::kGold)->color();
    EXPECT_GT(spend.r, spend.g);
    gold->RefreshGold(20);
    const eng::Color gain = gold->addText(UIGoldGem::kGold)->color();
    EXPECT_GT(gain.g, gain.r);
}

TEST_F(GoldGem, ASecondChangeDuringACountCountsOnFromTheNumberOnDisplay) {
    gold->SetGold(1000);
    t.Frames(6);
    const int shown = Counter(*gold, UIGoldGem::kGold);
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 1000);
    gold->SetGold(shown);  // the same number: nothing to count, the running count goes on
    t.Frames(1);
    EXPECT_GT(Counter(*gold, UIGoldGem::kGold), shown);
    gold->SetGold(0);
    t.Frames(20);
    EXPECT_EQ(Counter(*gold, UIGoldGem::kGold), 0);
}

TEST_F(GoldGem, AHiddenGroupGetsTheSavedAmountAtOnce) {
    UserDataManager::instance()->AddGold(250);
    gold->Show(true, false, true);
    EXPECT_FALSE(gold->GetShowState(UIGoldGem::kGold));
    EXPECT_TRUE(gold->GetShowState(UIGoldGem::kGem));
    EXPECT_FALSE(gold->GetShowState(3));
    // No RefreshGold and no frame since AddGold, so the number can only come from Show.
    EXPECT_EQ(Counter(*gold, UIGoldGem::kGold), UserDataManager::instance()->GetGold());
}

TEST_F(GoldGem, TheGoldButtonExplainsTheCurrenciesOnlyWhileEnabled) {
    const std::string press = std::string("press ") + kGold + "/Gold/Button_Gold\n";
    // The closing back key matters: a notice left open would make the inactive check of the second
    // script fail whatever the press did.
    ASSERT_TRUE(Run(press + "expect " + kNotice + " active\nkey back"));
    gold->SetEnable(false);
    ASSERT_TRUE(Run(press + "expect " + kNotice + " inactive"));
}

}  // namespace
