/*
 * Tests the chest popup in which the player taps slots to pick rewards. The fixture opens a batch,
 * presses slots and buttons by path, and compares what the popup shows with two views of the
 * player: the live data, which changes at the tap, and the stored save, which follows when the
 * counted picks end. Further tests cover the bonus pick behind a video, the timed close, the
 * tutorial, the reward tiles and the layout of the slots. A counter raised by the closing callback
 * shows that a batch finishes exactly once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIPopup_Notice.h"
#include "popups/EconomyFixture.h"
#include "popups/chest/UIItem_ChestReward.h"
#include "popups/chest/UIPopup_ChestOpen2.h"
#include "support/PlayerPurse.h"

namespace {

// Name of the popup's object under the popups root, and so the first part of every path used to
// press or read it.
constexpr const char* kPick = "Popup_ChestOpen2";

// Item is 0 for gold and gems, which carry a goods name instead; cards give an item number and
// leave the goods name empty.
FindChestInfo Reward(GameItemType kind, int item, int amount, std::string goods = {}) {
    FindChestInfo r;
    r.ItemType = kind;
    r.Item = item;
    r.Amount = amount;
    r.goods = std::move(goods);
    return r;
}

// Returns -1 for a character the player lacks, so that it differs from an owned one with 0 cards.
int CharacterCards(const UserData& d, int no) {
    for (const auto& c : d.characterList)
        if (c.characterNo == no) return c.amount;
    return -1;
}
// Weapon cards are kept in the character's entry, so the weapon is looked up by its character's
// number.
int WeaponCards(const UserData& d, int no) {
    for (const auto& c : d.characterList)
        if (c.characterNo == no) return c.weaponAmount;
    return -1;
}

// Shared by all the tests below: it opens batches, presses by path and reads the popup back.
class ChestPick : public EconomyFixture {
protected:
    // Also used after a close: the object is still found then, and tests hand it to IsOpen to see
    // that it has left the stack. The result of the search is not checked, so the popup must exist
    // under the root.
    UIPopup_ChestOpen2* Pick() const {
        return popups->gameObject().FindChild(kPick)->GetComponent<UIPopup_ChestOpen2>();
    }
    // Takes the counted picks and the bonus picks separately. The callback raises the finished
    // counter, and one frame runs so that the slots can be read right after the call.
    void Open(std::vector<FindChestInfo> list, int pickCount, int adsPickCount) {
        FindChestList batch{std::move(list), pickCount, adsPickCount, "Goods_Chest_03"};
        popups->OpenPopup_ChestOpen2(batch, nullptr, [this] { ++finished; });
        t.Frames(1);
    }
    ::testing::AssertionResult Press(const std::string& path) { return Run(Line("press", std::string(kPick) + "/" + path)); }
    // Adds the popup's name itself. A path that does not exist reads as hidden, so a false result
    // does not prove that the object is there.
    bool Shown(const std::string& path) const {
        eng::GameObject* g = popups->gameObject().FindChild(std::string(kPick) + "/" + path);
        return g && g->activeInHierarchy();
    }
    std::string Counter() const { return Text(std::string(kPick) + "/OpenCount"); }
    std::string Text(const std::string& path) const {
        eng::GameObject* g = popups->gameObject().FindChild(path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Opening a batch does not reset it, so a test that opens several sets it back to 0 itself.
    int finished = 0;
};

// Twelve rewards, three picks and a bonus pick: the picks are granted as they are tapped and
// stored together when the last counted one is made (with whatever opened the chest), the
// counter follows, a locked slot grants nothing and the bonus pick closes 1.5 s on.
TEST_F(ChestPick, TenSlotsThreePicksAndABonusPickStoredWhenThePicksEnd) {
    // The order matters, as slot i shows reward i: slot 0 is 60 gold, slot 1 is 2 gems, slot 2
    // character cards and slot 3 weapon cards. The loop then adds seven gold rewards of 15 to 21,
    // which brings the list to twelve.
    std::vector<FindChestInfo> list = {Reward(GameItemType::gold, 0, 60, "Goods_Gold"), Reward(GameItemType::gem, 0, 2, "Goods_Gem"),
                                       Reward(GameItemType::character, 1, 2), Reward(GameItemType::weapon, 1, 3),
                                       Reward(GameItemType::skill, 1, 3)};
    while (list.size() < 12) list.push_back(Reward(GameItemType::gold, 0, 10 + static_cast<int>(list.size()), "Goods_Gold"));
    // A copy of the save from before the popup opens; later sums are checked against it.
    const UserData start = Stored();
    Open(list, 3, 1);
    ASSERT_TRUE(popups->IsOpen(&Pick()->gameObject()));
    // Two of the twelve rewards get no slot.
    EXPECT_EQ(Pick()->shownCount(), 10);
    EXPECT_TRUE(Shown("Slots/Slot9"));
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_FALSE(Shown("ButtonSkip"));

    ASSERT_TRUE(Press("Slots/Slot0"));
    // The live gold rises with the tap while the save still holds the old sum.
    EXPECT_EQ(UserDataManager::instance()->GetGold(), Gold(start) + 60);
    EXPECT_EQ(Gold(Stored()), Gold(start)) << "stored with the other picks";
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_EQ(Text(std::string(kPick) + "/Slots/Slot0/SelectComplete/Held"), "+60");
    ASSERT_TRUE(Press("Slots/Slot1"));
    EXPECT_EQ(UserDataManager::instance()->GetGem(), Gems(start) + 2);
    EXPECT_EQ(Gems(Stored()), Gems(start));
    ASSERT_TRUE(Run("shot shots/chest_pick.png"));
    // The third pick is the last counted one, so the save now gains all three at once: 60 gold, 2
    // gems and 2 character cards.
    ASSERT_TRUE(Press("Slots/Slot2"));
    EXPECT_EQ(CharacterCards(Stored(), 1), CharacterCards(start, 1) + 2);
    EXPECT_EQ(Gold(Stored()), Gold(start) + 60);
    EXPECT_EQ(Gems(Stored()), Gems(start) + 2);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_TRUE(Shown("ButtonSkip"));
    EXPECT_TRUE(Shown("ButtonAds"));

    // Comparing the whole player as JSON catches a change in any stored field, not just in the
    // ones the rewards touch.
    const std::string before = PlayerJson(Stored());
    ASSERT_TRUE(Press("Slots/Slot3"));  // locked now
    // Calls the method directly, past the button, to show that SelectItem itself refuses a locked
    // or used slot.
    Pick()->SelectItem(3);
    Pick()->SelectItem(0);  // picked already
    EXPECT_EQ(PlayerJson(Stored()), before);

    // The outcome of the video is set before the press that asks for it.
    ASSERT_TRUE(Run("video watched"));
    ASSERT_TRUE(Press("ButtonAds"));
    EXPECT_TRUE(Pick()->showAdsMode());
    EXPECT_TRUE(Shown("BonusText"));
    EXPECT_FALSE(Shown("ButtonSkip"));
    EXPECT_EQ(Counter(), "");
    ASSERT_TRUE(Press("Slots/Slot3"));
    // Slot 3, locked a moment ago, pays in bonus mode. With no further pick to wait for, its 3
    // weapon cards are in the save right away.
    EXPECT_EQ(WeaponCards(Stored(), 1), WeaponCards(start, 1) + 3);
    const std::string afterBonus = PlayerJson(Stored());
    Pick()->SelectItem(4);  // one bonus slot only
    EXPECT_EQ(PlayerJson(Stored()), afterBonus);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"AdsClick:boxextra", "AdsSuccess:boxextra"}));
    EXPECT_EQ(video.placements, (std::vector<AdsType>{AdsType::shopChest}));

    // The close is due between the two checks: 60 frames fall short of the 1.5 s, and 100 frames
    // in all go past it.
    t.Frames(60);
    EXPECT_TRUE(popups->IsOpen(&Pick()->gameObject()));
    t.Frames(40);
    EXPECT_FALSE(popups->IsOpen(&Pick()->gameObject()));
    EXPECT_EQ(finished, 1);
}

// Batches that the counted picks alone would leave without a way out.
TEST_F(ChestPick, ASmallBatchOrAPickCountOfZeroStillOffersSkip) {
    struct Case {
        // The last number is how many slots the test taps: the smaller of the rewards and the
        // counted picks.
        int rewards, pickCount, adsPickCount, picks;
        bool video;  // the bonus video is offered (a slot is left to pick)
    };
    // With 2 rewards and 3 picks both slots are used up, so the bonus pick has nothing left and no
    // video is offered. With 4 rewards and no counted pick, skip and video show at once. With no
    // rewards only skip is left. With 3 rewards and 1 pick two slots remain, but the batch grants
    // no bonus pick.
    for (const Case c : {Case{2, 3, 1, 2, false}, Case{4, 0, 1, 0, true}, Case{0, 3, 1, 0, false}, Case{3, 1, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.rewards << " rewards, " << c.pickCount << " picks");
        std::vector<FindChestInfo> list(c.rewards, Reward(GameItemType::gold, 0, 5, "Goods_Gold"));
        // Cleared for each case, as the check below expects exactly one finish per batch.
        finished = 0;
        Open(list, c.pickCount, c.adsPickCount);
        for (int i = 0; i < c.picks; ++i) ASSERT_TRUE(Press("Slots/Slot" + std::to_string(i)));
        EXPECT_TRUE(Shown("ButtonSkip"));
        EXPECT_EQ(Shown("ButtonAds"), c.video);
        ASSERT_TRUE(Press("ButtonSkip"));
        EXPECT_FALSE(popups->IsOpen(&Pick()->gameObject()));
        EXPECT_EQ(finished, 1);
    }
}

// The video button asks once per second at most, offline shows the notice, and a video not
// watched grants nothing and leaves both buttons for another try.
TEST_F(ChestPick, TheVideoButtonIsBusyForASecondAndAFailedVideoGrantsNothing) {
    // Two rewards for one counted pick leave a slot over, without which the video button would not
    // show.
    Open({Reward(GameItemType::gold, 0, 5, "Goods_Gold"), Reward(GameItemType::gold, 0, 7, "Goods_Gold")}, 1, 1);
    ASSERT_TRUE(Press("Slots/Slot0"));
    network.reachable = false;
    ASSERT_TRUE(Press("ButtonAds"));
    // Offline the press stops before any video is requested.
    EXPECT_TRUE(video.placements.empty());
    EXPECT_EQ(popups->notice()->stringCode(), 430);
    ASSERT_TRUE(Run(Line("press", "Pop_Notice/OKOnly/OK")));
    network.reachable = true;

    // Holding the answer back keeps the first request open, so that the next press arrives while
    // it is still running.
    video.hold = true;
    ASSERT_TRUE(Press("ButtonAds"));
    ASSERT_TRUE(Press("ButtonAds"));
    EXPECT_EQ(video.placements.size(), 1u);
    const std::string before = PlayerJson(Stored());
    // Takes the callback out and leaves none pending, so the test alone decides when and how often
    // it is called. The answer 0 stands for a video that was not watched.
    auto answer = std::exchange(video.pending, nullptr);
    answer(0);
    answer(1);  // a second answer of the same request is void
    EXPECT_FALSE(Pick()->showAdsMode());
    EXPECT_TRUE(Shown("ButtonAds"));
    EXPECT_TRUE(Shown("ButtonSkip"));
    EXPECT_EQ(PlayerJson(Stored()), before);
    // Three presses leave a single click event: the offline press and the one during the busy
    // second log nothing.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"AdsClick:boxextra", "AdsFail:boxextra"}));
    // 61 frames go just past the busy second, so this press reaches the video again and makes a
    // second request.
    t.Frames(61);
    ASSERT_TRUE(Press("ButtonAds"));
    EXPECT_EQ(video.placements.size(), 2u);
}

// A timed close takes its own popup off the stack, never a notice opened over it.
TEST_F(ChestPick, ATimedCloseWaitsForANoticeAboveIt) {
    // Set before opening. The batch allows 2 picks, yet in the tutorial the first one already ends
    // it.
    flow.tutorial = true;
    Open({Reward(GameItemType::gold, 0, 5, "Goods_Gold"), Reward(GameItemType::gold, 0, 7, "Goods_Gold")}, 2, 0);
    t.Frames(60);
    EXPECT_EQ(flow.hints, 1);
    const int gold = Gold(Stored());
    ASSERT_TRUE(Press("Slots/Slot1"));
    Pick()->SelectItem(0);  // the tutorial's one pick closes the popup: a second grants nothing
    // Only slot 1's 7 gold arrives; had the second call counted too, the sum would have grown by
    // 12.
    EXPECT_EQ(Gold(Stored()), gold + 7);
    // The notice opens while the timed close is still pending. After 150 frames that close is long
    // due, but both popups must still be open.
    popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 430);
    t.Frames(150);
    EXPECT_TRUE(popups->IsOpen(popups->notice() ? &popups->notice()->gameObject() : nullptr));
    EXPECT_TRUE(popups->IsOpen(&Pick()->gameObject()));
    ASSERT_TRUE(Run(Line("press", "Pop_Notice/OKOnly/OK")));
    // The overdue close follows within two frames of the notice going away, without a new full
    // wait.
    t.Frames(2);
    EXPECT_FALSE(popups->IsOpen(&Pick()->gameObject()));
    EXPECT_EQ(finished, 1);
    // An empty stack shows that the notice and the chest popup were each removed, with nothing
    // left behind.
    EXPECT_EQ(popups->openCount(), 0);
}

// The one pick is still unspent when the back key is pressed. The last check compares pointers, so
// the tutorial has to be given slot 0's own object and not a child such as its tile.
TEST_F(ChestPick, TheBackKeyLeavesItOpenAndTheTutorialFindsSlotZero) {
    Open({Reward(GameItemType::gold, 0, 5, "Goods_Gold")}, 1, 0);
    ASSERT_TRUE(Run("key back"));
    EXPECT_TRUE(popups->IsOpen(&Pick()->gameObject()));
    EXPECT_EQ(popups->GetChestOpen2RewardItem(), &Pick()->slot(0)->gameObject());
}

}  // namespace

namespace {

// The slots show the reward tile: a card's owner stars and card gauge, and the "new" mark for a
// skill the player lacks; picking counts the new cards into the gauge.
TEST_F(ChestPick, SlotTilesShowStarsGaugeAndNewMarkAndCountThePickIn) {
    UserDataManager* data = UserDataManager::instance();
    TableManager* tables = TableManager::instance();
    // Finds the first of skills 1 to 9 that the table holds and the player does not own. It has to
    // be in the table because its card requirement is read below; 0 means none was found and stops
    // the test.
    int lacking = 0;
    for (int no = 1; no <= 9 && !lacking; ++no)
        if (!data->GetSkillInfo(no) && tables->SkillList.Find(no)) lacking = no;
    ASSERT_GT(lacking, 0);
    const UserCharacterInfo* owned = data->GetCharacterInfo(1);
    ASSERT_NE(owned, nullptr);
    // Copied as a number before any pick, since the pointer refers to live data that picking
    // changes.
    const int held = owned->amount;
    // Rows count from 0 and levels from 1, so the index lv gives the row after the current
    // level's: at level 1 it reads the second row. The character must therefore be below the top
    // level. A skill not yet owned uses row 0 in the same way.
    const int characterNeed = (*tables->CharacterUpgradeList.Find(1))[static_cast<size_t>(owned->lv)].UpgradeAmount;
    const int skillNeed = (*tables->SkillList.Find(lacking))[0].UpgradeAmount;
    Open({Reward(GameItemType::character, 1, 2), Reward(GameItemType::skill, lacking, 3)}, 2, 0);
    // Without the popup's name, which Shown and Press add; the Text calls put it in front
    // themselves.
    const std::string character = "Slots/Slot0/Tile/", skill = "Slots/Slot1/Tile/";
    EXPECT_TRUE(Shown(character + "Level") && Shown(character + "CardGauge"));
    EXPECT_FALSE(Shown(character + "New"));
    EXPECT_EQ(Text(std::string(kPick) + "/" + character + "CardGauge/currentAmount"),
              std::to_string(held) + " / " + std::to_string(characterNeed));
    EXPECT_TRUE(Shown(skill + "New"));
    EXPECT_EQ(Text(std::string(kPick) + "/" + skill + "CardGauge/currentAmount"), "0 / " + std::to_string(skillNeed));
    EXPECT_EQ(Text(std::string(kPick) + "/" + skill + "SkillAmount"), "x3");

    ASSERT_TRUE(Press("Slots/Slot1"));
    ASSERT_TRUE(Press("Slots/Slot0"));
    // Leaves the gauges time to finish counting up before they are read.
    ASSERT_TRUE(Run("wait 2"));
    // After the pick the gauge is written without spaces around the slash, unlike the "0 / n" form
    // checked before it.
    EXPECT_EQ(Text(std::string(kPick) + "/" + skill + "CardGauge/currentAmount"), "3/" + std::to_string(skillNeed));
    EXPECT_EQ(Text(std::string(kPick) + "/" + character + "CardGauge/currentAmount"),
              std::to_string(held + 2) + "/" + std::to_string(characterNeed));
}

}  // namespace

namespace {

// Gives a default rect when the object or its RectTransform is missing, so a wrong name shows up
// as a failed comparison and not as a crash.
eng::Rect WorldRectOf(const eng::GameObject* g) {
    auto* rt = g ? g->GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->WorldRect() : eng::Rect{};
}

// The comparisons are strict, so rects that merely share an edge do not overlap: one from 0 to 10
// and one starting at 10 give false.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

// The shown slots sit in the middle of the panel, between its title and its buttons, and a few
// grow to fill it: up to three slots take up 40 % of the panel's height, ten still fit between title and
// buttons without touching each other.
TEST_F(ChestPick, TheSlotsFillTheMiddleOfThePanel) {
    struct Case {
        int rewards;
        float minHeightShare;  // of the panel's height, the slots' block at least
    };
    for (const Case c : {Case{1, 0.4f}, Case{3, 0.4f}, Case{5, 0.35f}, Case{10, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.rewards << " rewards");
        // With no counted picks the skip button is there from the start, which lets each case
        // close the popup without tapping a slot.
        Open(std::vector<FindChestInfo>(c.rewards, Reward(GameItemType::gold, 0, 5, "Goods_Gold")), 0, 0);
        eng::GameObject* popup = &Pick()->gameObject();
        const eng::Rect panel = WorldRectOf(popup->FindChild("Panel"));
        const eng::Rect title = WorldRectOf(popup->FindChild("Title"));
        const eng::Rect buttons = WorldRectOf(popup->FindChild("ButtonSkip"));
        // Starts far outside any layout so that the first slot replaces all four bounds. Slots
        // from 10 to 20 and from 30 to 40 give a block at 10 with a width of 30.
        eng::Rect block{1e9f, 1e9f, 0, 0};
        float xMax = -1e9f, yMax = -1e9f;
        std::vector<eng::Rect> slots;
        for (int i = 0; i < c.rewards; ++i) {
            const eng::Rect r = WorldRectOf(popup->FindChild("Slots/Slot" + std::to_string(i)));
            slots.push_back(r);
            block.x = std::min(block.x, r.x), block.y = std::min(block.y, r.y);
            xMax = std::max(xMax, r.xMax()), yMax = std::max(yMax, r.yMax());
        }
        // The size is worked out only after the loop, because the left and lower edges can still
        // move with each slot.
        block.width = xMax - block.x, block.height = yMax - block.y;
        EXPECT_NEAR(block.center().x, panel.center().x, 1.0f);
        // Heights grow upwards, so title.y is the title's lower edge and buttons.yMax() the
        // buttons' upper edge. With these at 800 and 200 the block's centre has to lie within 12
        // of 500.
        EXPECT_NEAR(block.center().y, (title.y + buttons.yMax()) / 2, 12.0f);
        EXPECT_GE(block.height, c.minHeightShare * panel.height);
        EXPECT_GE(block.x, panel.x);
        EXPECT_LE(block.xMax(), panel.xMax());
        // The block includes the gaps between the slots, so clearing the title and buttons here
        // covers every slot at once.
        EXPECT_FALSE(Overlap(block, title));
        EXPECT_FALSE(Overlap(block, buttons));
        // Starting the inner loop at a + 1 compares each pair once and no slot with itself; ten
        // slots make 45 pairs.
        for (size_t a = 0; a < slots.size(); ++a)
            for (size_t b = a + 1; b < slots.size(); ++b) EXPECT_FALSE(Overlap(slots[a], slots[b])) << a << " and " << b;
        // Closes this batch before the next case opens its own.
        ASSERT_TRUE(Press("ButtonSkip"));
    }
}
