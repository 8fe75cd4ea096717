#include <gtest/gtest.h>

#include "data/tables/FindChestInfo.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/ShellFixture.h"

namespace {

using Stack = ShellFixture;

struct Groups {
    bool rank, gold, gem, enable;
    bool operator==(const Groups&) const = default;
};

Groups Shown(const UIGoldGem& g) {
    return {g.GetShowState(UIGoldGem::kRank), g.GetShowState(UIGoldGem::kGold), g.GetShowState(UIGoldGem::kGem),
            g.GetEnable()};
}

eng::GameObject* Child(const UIPopupManager& m, const char* name) { return m.gameObject().FindChild(name); }

// Three popups, each opened over a currency display its opener had set up: every close gives
// back the display as it was when the closed popup opened, and the dim lies beneath the rest.
TEST_F(Stack, ThreePopupsCloseInOrderRestoringTheCurrencyDisplayEachTime) {
    ASSERT_TRUE(Run(std::string("press ") + kLeftMain + "/Main_Setting"));  // A over the full display
    gold->Show(false, true, true);
    gold->SetEnable(true);  // the settings popup turns the buttons off; B's record keeps them on
    popups->OpenPopup_DailyMission({});  // B over gold and gems only
    gold->Show(false, false, true);
    gold->SetEnable(false);
    popups->OpenPopup_Ranking();  // C over gems only, buttons off
    gold->Show(true, false, false);
    t.Frames(1);
    ASSERT_EQ(popups->stack().size(), 3u);
    // The dim sits directly beneath the top popup, and taps on the page below are stopped.
    eng::GameObject* bg = popups->popupBG();
    EXPECT_EQ(bg->GetSiblingIndex() + 1, Child(*popups, "Pop_Rank")->GetSiblingIndex());
    EXPECT_FALSE(Run(std::string("press ") + kLeftMain + "/Main_Ranking"));

    ASSERT_TRUE(Run("key back"));
    EXPECT_EQ((Shown(*gold)), (Groups{false, false, true, false}));
    EXPECT_LT(bg->GetSiblingIndex(), Child(*popups, "Popup_Setting")->GetSiblingIndex());
    EXPECT_TRUE(Run(std::string("expect ") + kPopups + "/Pop_Rank inactive\nexpect " + kPopups +
                    "/Popup_DailyMission active"));

    ASSERT_TRUE(Run(std::string("press ") + kPopups + "/Popup_DailyMission/Close"));
    EXPECT_EQ((Shown(*gold)), (Groups{false, true, true, true}));
    EXPECT_LT(bg->GetSiblingIndex(), Child(*popups, "Popup_Setting")->GetSiblingIndex());

    ASSERT_TRUE(Run("key back"));
    EXPECT_EQ((Shown(*gold)), (Groups{true, true, true, true}));
    EXPECT_TRUE(Run(std::string("expect ") + kPopups + "/PopupBG inactive"));
    EXPECT_EQ(popups->openCount(), 0);
    EXPECT_FALSE(popups->ClosePopup(true));
}

// The daily missions show the gold and gems they pay, without the rank points, and their
// currency buttons open nothing over the missions.
TEST_F(Stack, TheDailyMissionsShowGoldAndGemsWithTheirButtonsOff) {
    while (popups->ClosePopup(false)) {}
    t.Frames(1);
    ASSERT_EQ((Shown(*gold)), (Groups{true, true, true, true}));
    ASSERT_TRUE(Run(std::string("press ") + kLeftMain + "/Main_DailyMission\nuntil " + kPopups +
                    "/Popup_DailyMission active 1"));
    EXPECT_EQ((Shown(*gold)), (Groups{false, true, true, false}));
    ASSERT_TRUE(Run(std::string("press ") + kGold + "/Gold/Button_Gold\nframes 1"));
    EXPECT_TRUE(Run(std::string("expect ") + kNotice + " inactive"));
    ASSERT_TRUE(Run("key back\nuntil " + std::string(kPopups) + "/Popup_DailyMission inactive 1"));
    EXPECT_EQ((Shown(*gold)), (Groups{true, true, true, true}));
}

TEST_F(Stack, RequestsApplyAtTheFrameEndInTheOrderAsked) {
    popups->OpenPopup_Setting();
    popups->OpenPopup_Rate();
    EXPECT_TRUE(popups->stack().empty());  // asked, not yet applied
    EXPECT_EQ(popups->openCount(), 2);
    EXPECT_TRUE(popups->ClosePopup(false));  // closes Rate, the top as asked
    t.Frames(1);
    ASSERT_EQ(popups->stack().size(), 1u);
    EXPECT_EQ(popups->stack().back().popup->name(), "Popup_Setting");
    EXPECT_FALSE(Child(*popups, "Popup_Rate")->activeSelf());
}

TEST_F(Stack, APopupAlreadyOnTheStackIsNotPushedTwice) {
    popups->OpenPopup_Setting();
    t.Frames(1);
    popups->OpenPopup_Setting();
    t.Frames(1);
    EXPECT_EQ(popups->stack().size(), 1u);
    popups->ClosePopup(false);
    t.Frames(1);
    EXPECT_FALSE(Child(*popups, "Popup_Setting")->activeSelf());
    EXPECT_FALSE(popups->popupBG()->activeSelf());
}

// With the bottom popup first among the manager's children, the dim goes first, not before it.
TEST_F(Stack, TheDimNeverMovesBelowTheFirstSibling) {
    popups->OpenPopup_Setting();
    t.Frames(1);
    eng::GameObject* setting = Child(*popups, "Popup_Setting");
    setting->SetSiblingIndex(0);
    popups->OpenPopup_Rate();
    t.Frames(1);
    popups->ClosePopup(false);
    t.Frames(1);
    EXPECT_EQ(popups->popupBG()->GetSiblingIndex(), 0);
    EXPECT_EQ(setting->GetSiblingIndex(), 1);
}

TEST_F(Stack, PopupsAnswerWhatTheirOpenersWereHanded) {
    int closed = 0, unlock = -1, refresh = -1;
    popups->OpenPopup_DailyMission([&] { ++closed; });
    popups->OpenPopup_BattleModeUnlock([&](int r) { unlock = r; });
    popups->OpenPopup_CardRefersh([&](int r) { refresh = r; });
    t.Frames(1);
    EXPECT_TRUE(Run(std::string("expect ") + kPopups + "/Pop_CardRefresh active"));
    ASSERT_TRUE(Run("key back\nkey back\nkey back"));
    EXPECT_EQ(refresh, 0);
    EXPECT_EQ(unlock, 0);
    EXPECT_EQ(closed, 1);
    // An opener whose popup is open already still answers its caller.
    popups->OpenPopup_DailyMission({});
    popups->OpenPopup_DailyMission([&] { ++closed; });
    EXPECT_EQ(closed, 2);
}

TEST_F(Stack, ACardRevealOverTheShopHidesTheShopUntilItEnds) {
    int finished = 0;
    ASSERT_TRUE(Run("press UIManager/UIMain/Main_ChestShop"));
    eng::GameObject* shop = Child(*popups, "Popup_ChestShop");
    ASSERT_TRUE(shop->activeSelf());
    FindChestInfo card;
    card.ItemType = GameItemType::character;
    card.Item = 1;
    card.Amount = 3;
    popups->OpenPopup_CardOpen(card, [&] { ++finished; });
    t.Frames(1);
    EXPECT_FALSE(shop->activeSelf());
    ASSERT_TRUE(Run("key back"));  // used up by the reveal
    EXPECT_EQ(popups->stack().size(), 2u);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(Run(std::string("until ") + kPopups + "/Pop_BuyCardItem inactive 5"));
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(popups->stack().size(), 1u);
}

TEST_F(Stack, TheLoadingOverlayHides20SecondsAfterTheLastShow) {
    popups->ShowLoadingUI(true);
    t.Frames(60 * 10);
    popups->ShowLoadingUI(true);
    t.Frames(60 * 15);
    EXPECT_TRUE(popups->loading()->activeSelf());
    t.Frames(60 * 6);
    EXPECT_FALSE(popups->loading()->activeSelf());
}

}  // namespace
