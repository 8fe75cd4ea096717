/*
 * Plays the card reveal, the upgrade popup, the reward tile and the info widgets with their real
 * templates and clips. A popup is opened through the popup manager, then frames or script lines
 * move time on, and texts, active states and callbacks are compared before and after a clip's
 * events. Player data has to be set before opening, because the popups show a change that has
 * already been stored. Where a popup takes a callback, the tests also check that it runs once, and
 * not before the popup closes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"

#include "data/save/UserDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pages/widgets/UICharacterInfo2.h"
#include "pages/widgets/UISkillInfo.h"
#include "pages/widgets/UIWeaponInfo.h"
#include "popups/cards/UIPopup_BuyCardItem.h"
#include "popups/cards/UIPopup_Upgrade.h"
#include "data/tables/TableManager.h"
#include "popups/cards/UIRoulettItem.h"
#include "popups/result/ResultPopupFixture.h"

namespace {

using Cards = ResultPopupFixture;
constexpr const char* kUpgrade = "UIManager/UIPopupManager/Pop_Upgrade";

// The amount is what was granted and current is the count held before it. The new-card flag keeps
// its default, so a test that wants a new card sets it afterwards.
FindChestInfo Card(GameItemType type, int item, int amount, int current) {
    FindChestInfo info;
    info.ItemType = type;
    info.Item = item;
    info.Amount = amount;
    info.currentAmount = current;
    return info;
}

TEST_F(Cards, ARevealFillsTheOwnersGaugeFromTheCountBeforeTheGrant) {
    // Character 1 at level 1 needs 2 cards for level 2: holding 1, granted 6.
    UserDataManager::instance()->AddCharacterAmount(1, 7);
    int finished = 0;
    popups->OpenPopup_CardOpen(Card(GameItemType::character, 1, 6, 1), [&] { ++finished; });
    auto* reveal = popups->top()->GetComponent<UIPopup_BuyCardItem>();
    EXPECT_EQ(reveal->animType(), UIPopup_BuyCardItem::AnimType::character);
    EXPECT_EQ(reveal->clipPlayed(), "UI_CardBuy_Ninja_01");
    const std::string gauge = std::string(kReveal) + "/Owner/characterGauge/Amount";
    // The gauge starts from the count passed in, not from the stored 7, so the player can watch it
    // rise; once the cards have landed it reads 1 + 6 = 7.
    EXPECT_TRUE(Run("expect " + gauge + " text 1/2"));
    ASSERT_TRUE(Run(std::string("wait 1.5\nshot shots/card_reveal.png\nuntil ") + kReveal + " inactive 5"));
    EXPECT_TRUE(Run("expect " + gauge + " text 7/2"));
    EXPECT_EQ(finished, 1);
}

TEST_F(Cards, ANewSkillIsNamedAndNothingFlies) {
    FindChestInfo info = Card(GameItemType::skill, 5, 1, 0);
    info.isNewAccuire = true;
    popups->OpenPopup_CardOpen(info, {});
    auto* reveal = popups->top()->GetComponent<UIPopup_BuyCardItem>();
    EXPECT_EQ(reveal->animType(), UIPopup_BuyCardItem::AnimType::newskill);
    ASSERT_TRUE(Run(std::string("wait 1\nexpect ") + kReveal + "/NewSkill active"));
    // The card counts as a new skill, so it takes the named reveal and no copies are sent towards
    // a gauge.
    EXPECT_EQ(reveal->result()->copiesInFlight(), 0);
}

TEST_F(Cards, ARevealsTimedCloseClosesItselfNotANoticeOverIt) {
    int finished = 0;
    popups->OpenPopup_CardOpen(Card(GameItemType::character, 1, 2, 0), [&] { ++finished; });
    t.Frames(1);
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 430);
    ASSERT_TRUE(Run("wait 3"));  // the clip ended while the notice lay on top
    EXPECT_TRUE(Run(std::string("expect ") + kNotice + " active\nexpect " + kReveal + " active"));
    // While the notice covers it, the reveal neither closes nor reports, even though its time is
    // up. Closing whatever lay on top would have removed the notice instead.
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(Run(std::string("press ") + kNotice + "/OKOnly/OK\nframes 2"));
    // The close that was due is carried out once the notice is gone, within the two frames just
    // stepped, and the callback follows then.
    EXPECT_TRUE(Run(std::string("expect ") + kReveal + " inactive"));
    EXPECT_EQ(finished, 1);
}

TEST_F(Cards, AnUpgradeLightsTheNewStarAtTheClipsEvent) {
    UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(1);
    ASSERT_NE(c, nullptr);
    // The newest star's index is the level less two: level 3 gives star 1, and star 2 stays dark.
    c->lv = 3;  // just bought: stars 0 and 1, star 1 through the effect
    tutorial.lostMatch = true;
    popups->OpenPopup_Upgrade(1, 1);
    auto* popup = popups->top()->GetComponent<UIPopup_Upgrade>();
    EXPECT_EQ(popup->clipPlayed(), "UI_Upgrade_Ninja_01");
    ASSERT_NE(popup->starJustEarned(), nullptr);
    // The star's object is already active, but its image stays off until the clip reaches its
    // event, so the player doesn't see the result early.
    EXPECT_FALSE(popup->starJustEarned()->enabled());
    EXPECT_TRUE(Run(std::string("expect ") + kUpgrade + "/characterPart/characterLv/Star1 active"));
    EXPECT_TRUE(Run(std::string("expect ") + kUpgrade + "/characterPart/characterLv/Star2 inactive"));
    ASSERT_TRUE(Run("wait 1\nshot shots/upgrade_result.png"));
    EXPECT_TRUE(popup->starJustEarned()->enabled());
    ASSERT_TRUE(Run(std::string("until ") + kUpgrade + " inactive 5"));
    // With the lost-match tutorial on, closing the upgrade reports back to the tutorial, and does
    // so once.
    EXPECT_EQ(tutorial.returnLobby3, 1);
}

// A weapon's upgrade names the weapon once and gives the level and damage it went to.
TEST_F(Cards, AWeaponUpgradeNamesTheWeaponOnceAndGivesTheNumbers) {
    UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(1);
    ASSERT_NE(c, nullptr);
    // As with characters, the level is the one already reached, so the popup has to show the step
    // from 1 to 2.
    c->weaponLv = 2;
    // The first argument picks the kind, 1 for a character and 2 for a weapon; the second is the
    // id.
    popups->OpenPopup_Upgrade(2, 1);
    const auto* levels = TableManager::instance()->WeaponList.Find(1);
    ASSERT_TRUE(levels && levels->size() >= 2);
    const std::string name = popups->gameObject().FindChild("Pop_Upgrade/weaponPart/weaponName")->GetComponent<eng::Text>()->text();
    const std::string under = popups->gameObject().FindChild("Pop_Upgrade/weaponPart/weaponName2")->GetComponent<eng::Text>()->text();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(under, name);
    // The table counts from 0, so level 1 is entry 0 and level 2 is entry 1. Taking the damage
    // from the table keeps the test valid when the balance changes.
    EXPECT_EQ(under, "Lv 1 \u2192 2   " + std::to_string((*levels)[0].Damage) + " \u2192 " + std::to_string((*levels)[1].Damage));
}

TEST_F(Cards, ATileFliesItsAmountInBatchesAndNewContentsStopIt) {
    eng::GameObject* root = &popups->gameObject();
    UIRoulettItem* tile = eng::Templates::Instantiate(t.world, "ui/widgets/RewardTile", root)->GetComponent<UIRoulettItem>();
    eng::GameObject* target = eng::Templates::Instantiate(t.world, "ui/widgets/Label", root);
    std::vector<int> landed;
    // Thirteen cards leave in twos with the odd one last: six batches of 2 and one of 1 make seven
    // landings.
    tile->SetInfoCharacter(1, 1, 13, true);
    std::vector<std::string> texts{tile->amountText()->text()};
    tile->StartAttach(target, [&](int n) { landed.push_back(n); });
    // Both conditions are needed, since copies can still be on their way after the tile has sent
    // its last batch. The limit of 600 frames ends the loop if a fly never finishes.
    for (int i = 0; i < 600 && (tile->flying() || tile->copiesInFlight() > 0); ++i) {
        t.Frames(1);
        // Looks once a frame and keeps changes only, so each batch has to show its own amount: the
        // starting text and seven steps give eight entries.
        if (texts.back() != tile->amountText()->text()) texts.push_back(tile->amountText()->text());
    }
    EXPECT_EQ(landed, (std::vector<int>{2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(texts, (std::vector<std::string>{"x13", "x11", "x9", "x7", "x5", "x3", "x1", "x0"}));

    tile->SetInfoCharacter(1, 1, 40, true);
    tile->StartAttach(target, [](int) {});
    // Starts a fill beside the fly, with 40 cards so that both are still running when the contents
    // change three frames later.
    tile->AccuireCard(0, 30);
    t.Frames(3);
    tile->SetInfoCharacter(3, 1, 2, true);  // new contents: the old fly and fill stop
    EXPECT_FALSE(tile->flying());
    EXPECT_FALSE(tile->filling());
    tile->SetInfoCharacter(1, 1, 0, true);
    tile->StartAttach(target, [](int) {});  // an empty tile flies nothing
    EXPECT_FALSE(tile->flying());
    // Filling by zero has no amount to spread over time, so it must end by itself instead of
    // staying busy.
    tile->AccuireCard(0, 0);  // nothing to add: done at once, no division
    t.Frames(2);
    EXPECT_FALSE(tile->filling());
}

TEST_F(Cards, InfoWidgetsHideForWhatIsNotOwned) {
    eng::GameObject* root = &popups->gameObject();
    eng::GameObject* info2 = eng::Templates::Instantiate(t.world, "ui/widgets/CharacterInfo2", root);
    // The widget is shown first and then given an id that isn't owned, so the second call has to
    // hide something visible, not just leave it hidden.
    info2->GetComponent<UICharacterInfo2>()->SetInfo(1);  // owned: shown, 0 of 2 cards
    EXPECT_TRUE(info2->activeSelf());
    EXPECT_EQ(info2->FindChild("CardAmount")->GetComponent<eng::Text>()->text(), "0 / 2");
    info2->GetComponent<UICharacterInfo2>()->SetInfo(9);  // not owned
    EXPECT_FALSE(info2->activeSelf());
    eng::GameObject* weapon = eng::Templates::Instantiate(t.world, "ui/widgets/WeaponInfo", root);
    weapon->GetComponent<UIWeaponInfo>()->SetInfo(9);
    EXPECT_FALSE(weapon->activeSelf());
    eng::GameObject* skill = eng::Templates::Instantiate(t.world, "ui/widgets/SkillInfo", root);
    // The skill is looked up through its character, so a character that isn't owned hides the
    // skill widget too.
    skill->GetComponent<UISkillInfo>()->SetInfoByCharacter(9);
    EXPECT_FALSE(skill->activeSelf());
}

}  // namespace
