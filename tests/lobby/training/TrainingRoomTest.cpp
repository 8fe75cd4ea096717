// One training room on the game screen, with the test world's fake clock and seeded draws: when it
// opens, what a kill pays, what it earns while the game is closed, and that a harvest is in the
// saved data exactly once even when the game dies while the icons fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "lobby/fighters/LobbyCharacterEnemy.h"
#include "lobby/fighters/LobbyCharacterPlayer.h"
#include "core/UIMessageProcess.h"
#include "lobby/training/LobbyCharacterStage.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "support/SavedRecords.h"

class TrainingRoomTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        data = UserDataManager::instance();
        row = TableManager::instance()->GetLobbyStageTrainingInfo(0);
        ASSERT_NE(row, nullptr);
        eng::GameObject* g = t.world.CreateObject("Room");
        t.world.CreateObject("Player", g)->AddComponent<LobbyCharacterPlayer>();
        t.world.CreateObject("Enemy", g)->AddComponent<LobbyCharacterEnemy>();
        room = g->AddComponent<LobbyCharacterStage>();
        while (popups->openCount() > 0) {  // the lobby's arrival popups would hide the rooms
            popups->ClosePopup(false);
            t.Frames(1);
        }
    }
    int Stored() const { return data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount; }

    UserDataManager* data = nullptr;
    const TableLobbyStageTrainingInfo* row = nullptr;
    LobbyCharacterStage* room = nullptr;
};

TEST_F(TrainingRoomTest, UnlocksByClearedRounds) {
    data->SetCurrentWorldTourRoundNo(1);
    room->InitInfo(0, nullptr);
    EXPECT_EQ(room->state(), LobbyCharacterStage::State::Empty);  // condition 0: open from round 1
    const auto* second = TableManager::instance()->GetLobbyStageTrainingInfo(1);
    ASSERT_NE(second, nullptr);
    data->SetCurrentWorldTourRoundNo(second->WorldBattleLvCondition);
    room->InitInfo(1, nullptr);
    EXPECT_EQ(room->state(), LobbyCharacterStage::State::Locked);
    data->SetCurrentWorldTourRoundNo(second->WorldBattleLvCondition + 1);
    room->SetInfo();
    EXPECT_EQ(room->state(), LobbyCharacterStage::State::Empty);
}

TEST_F(TrainingRoomTest, KillsFillTheStoreUpToItsCap) {
    data->SetLobbyTrainingCharacter(0, 1);
    room->InitInfo(0, nullptr);
    for (int i = 0; i < 2000; ++i) room->GetReward();
    EXPECT_EQ(Stored(), row->MaxSaveGoldAmount);
    EXPECT_LE(data->GetLobbyTrainingCharacterInfo(0)->saveGemAmount, row->MaxSaveGemAmount);
}

TEST_F(TrainingRoomTest, EarnsWhileTheGameIsClosed) {
    GameManager* flow = GameManager::instance();
    data->SetLobbyTrainingCharacter(0, 1);
    flow->SaveIdleRewardInfo();
    t.clock->Advance(1000);
    flow->CheckIdleReward();
    const int earned = static_cast<int>(row->IdleGoldPerSec * 1000.0f);
    EXPECT_EQ(Stored(), earned);
    EXPECT_EQ(data->GetLogoutTime(), 0);
    flow->CheckIdleReward();  // once only
    EXPECT_EQ(Stored(), earned);
    flow->SaveIdleRewardInfo();
    t.clock->Advance(1.0e7);
    flow->CheckIdleReward();
    EXPECT_EQ(Stored(), row->MaxSaveGoldAmount);
}

TEST_F(TrainingRoomTest, HarvestIsSavedOnceEvenWhenKilledMidFlight) {
    data->SetLobbyTrainingCharacter(0, 1);
    data->AddLobbyTrainingSaveAmount(0, RewardType::gold, 300, row->MaxSaveGoldAmount);
    room->InitInfo(0, nullptr);
    const int before = data->GetGold();
    room->HarvestReward(0);
    // The saved data already holds the gold and an empty store: a restart now finds both.
    EXPECT_EQ(data->GetGold(), before + 300);
    EXPECT_EQ(Stored(), 0);
    data->Load();
    EXPECT_EQ(data->GetGold(), before + 300);
    EXPECT_EQ(data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount, 0);
    room->gameObject().SetActive(false);  // hidden mid-flight: nothing more is credited
    EXPECT_EQ(data->GetGold(), before + 300);
    EXPECT_EQ(room->pendingGold(), 0);
}

TEST(TrainingRoomIcons, CountIsSinglePrecisionAndAtLeastOne) {
    EXPECT_EQ(LobbyCharacterStage::GoldIconCount(1000, 1000), 10);
    EXPECT_EQ(LobbyCharacterStage::GoldIconCount(2000, 1000), 20);
    EXPECT_EQ(LobbyCharacterStage::GoldIconCount(1, 1000), 1);
    EXPECT_EQ(LobbyCharacterStage::GoldIconCount(13, 13), 9);
}

TEST_F(TrainingRoomTest, HiddenTargetIsNotHitOrPaid) {
    data->SetLobbyTrainingCharacter(0, 1);
    room->InitInfo(0, nullptr);
    LobbyCharacterEnemy* enemy = room->enemy();
    ASSERT_NE(enemy, nullptr);
    enemy->InitInfo(1, 10, room);
    enemy->respawnState = 2;  // its model is away
    enemy->Attacked(nullptr, 100, PlayHitInfo{});
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(enemy->die);
    enemy->respawnState = 0;
    enemy->Attacked(nullptr, 100, PlayHitInfo{});
    EXPECT_TRUE(enemy->die);
    enemy->Attacked(nullptr, 100, PlayHitInfo{});  // already dying: one reward per kill
    EXPECT_GT(Stored() + data->GetLobbyTrainingCharacterInfo(0)->saveGemAmount, 0);
}

// The shipped game screen: one room per character row, and a fighter stationed in the first room
// gets its model and its target.
TEST_F(TrainingRoomTest, ShippedRoomTrainsItsFighter) {
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->roomCount(), static_cast<int>(TableManager::instance()->CharacterList.size()));
    data->SetLobbyTrainingCharacter(0, 1);
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::SelectTrainingCharacter, 0, 1});
    LobbyCharacterStage* first = rooms->room(0);
    ASSERT_EQ(first->state(), LobbyCharacterStage::State::Training);
    ASSERT_NE(first->player()->PlayerModel.get(), nullptr);
    EXPECT_NE(first->enemy()->PlayerModel.get(), nullptr);
}

// The shipped room with its fighter left to itself: the fighter's own swings kill the target
// again and again (each swing's end frees the weapon for the next), every kill pays the store,
// and the card flashes the reward.
TEST_F(TrainingRoomTest, ShippedFighterEarnsByItsKills) {
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    int kills = 0;
    const auto listener = UIMessageProcess::instance()->AddListener([&](const UIMessage& m) {
        if (m.messageID == UIMessageDefine::AddTrainingReward && m.param1 == 0) ++kills;
    });
    data->SetLobbyTrainingCharacter(0, 1);
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::SelectTrainingCharacter, 0, 1});
    t.Frames(60 * 60);
    UIMessageProcess::instance()->RemoveListener(listener);
    EXPECT_GE(kills, 5);
    const UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(0);
    EXPECT_GE(slot->saveGoldAmount + slot->saveGemAmount, kills * std::min(row->RewardGoldMin, row->RewardGemMin));
    EXPECT_TRUE(Run("expect UIManager/UIMain/StageList/Contents/Slot0/Equip active"));
}

// A kill draws from the whole range of the room's row, both ends included.
TEST_F(TrainingRoomTest, KillRewardsReachBothEndsOfTheRange) {
    data->SetLobbyTrainingCharacter(0, 1);
    room->InitInfo(0, nullptr);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int before = Stored();
        room->GetReward();
        if (Stored() > before) seen.insert(Stored() - before);
        data->ResetLobbyTrainingAmount(0);
    }
    EXPECT_TRUE(seen.contains(row->RewardGoldMin));
    EXPECT_TRUE(seen.contains(row->RewardGoldMax));
    EXPECT_EQ(*seen.begin(), row->RewardGoldMin);
    EXPECT_EQ(*seen.rbegin(), row->RewardGoldMax);
}

// However much a store holds (a store from an older, larger cap; a large video multiplier), no
// more icons fly than the column allows, and the whole amount is still credited.
TEST_F(TrainingRoomTest, FlyingIconsAreCappedWhateverTheAmount) {
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    data->SetLobbyTrainingCharacter(0, 1);
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::SelectTrainingCharacter, 0, 1});
    UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(0);
    slot->saveGoldAmount = 1000000;
    slot->saveGemAmount = 5000;
    const int gold = data->GetGold(), gem = data->GetGem();
    rooms->room(0)->HarvestReward(1);
    EXPECT_GT(rooms->room(0)->flyingIcons(), 0);
    EXPECT_LE(rooms->room(0)->flyingIcons(), 2 * rooms->maxFlyIcons);
    EXPECT_EQ(data->GetGold(), gold + 1000000 * GameConfig::instance()->GetTrainingAdsRewardGold());
    EXPECT_EQ(data->GetGem(), gem + 5000 * GameConfig::instance()->GetTrainingAdsRewardGem());
}

// A store at or above its cap shows as full; one below shows its count.
TEST_F(TrainingRoomTest, CardShowsAFullStoreAtOrAboveItsCap) {
    data->SetLobbyTrainingCharacter(0, 1);
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::SelectTrainingCharacter, 0, 1});
    const std::string card = "UIManager/UIMain/StageList/Contents/Slot0/Equip/Store";
    const int max = row->MaxSaveGoldAmount;
    struct Case {
        int stored;
        bool full;
    };
    for (const Case c : {Case{max - 1, false}, Case{max, true}, Case{max * 3, true}}) {
        data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount = c.stored;
        UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::UpdateTrainingReward});
        EXPECT_TRUE(Run("expect " + card + (c.full ? "/Max active" : "/Max inactive"))) << c.stored;
        EXPECT_TRUE(Run("expect " + card + (c.full ? "/Amount inactive" : "/Amount active"))) << c.stored;
    }
    EXPECT_TRUE(Run("expect " + card + "/Amount inactive"));
    data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount = max - 1;
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::UpdateTrainingReward});
    EXPECT_TRUE(Run("expect " + card + "/Amount text " + std::to_string(max - 1) + "/" + std::to_string(max)));
}

// The column follows a drag that starts on a room; a step past either limit stops at it, so the
// column pushed back down rests exactly where it started; a drag that starts off the rooms moves
// nothing.
TEST_F(TrainingRoomTest, ColumnDragsWithinItsLimits) {
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    ASSERT_NE(rooms->GetCamera(), nullptr);
    eng::Camera* camera = rooms->GetCamera();
    LobbyCharacterStage* first = rooms->room(0);
    auto screenOf = [&](eng::Vec3 w) {
        const eng::Vec3 s = camera->WorldToScreenPoint(w);
        return eng::Vec2{s.x, s.y};
    };
    const eng::Vec3 grip = first->gameObject().position();
    const float y0 = grip.y;
    struct Step {
        float dy;       // the pointer's movement in world units since the press
        float roomY;    // room 0's height afterwards, relative to where it started
    };
    rooms->PointerStep(true, screenOf(grip));
    ASSERT_TRUE(rooms->dragging());
    const float top = 21.75f - y0;  // room 0 at the column's upper limit (minPosY)
    for (const Step s : {Step{1.0f, 1.0f}, Step{2.5f, 2.5f}, Step{60.0f, top}, Step{61.0f, top},
                         Step{60.0f, top - 1.0f}, Step{-40.0f, 0.0f}, Step{-39.0f, 1.0f}}) {
        rooms->PointerStep(true, screenOf({grip.x, grip.y + s.dy, grip.z}));
        EXPECT_NEAR(first->gameObject().position().y - y0, s.roomY, 0.02f) << s.dy;
    }
    rooms->PointerStep(false, screenOf(grip));
    EXPECT_FALSE(rooms->dragging());
    const float settled = first->gameObject().position().y;
    rooms->PointerStep(false, screenOf(grip));
    rooms->PointerStep(true, screenOf({grip.x - 40.0f, grip.y, grip.z}));  // off every room
    EXPECT_FALSE(rooms->dragging());
    rooms->PointerStep(true, screenOf({grip.x - 40.0f, grip.y - 1.0f, grip.z}));
    EXPECT_FLOAT_EQ(first->gameObject().position().y, settled);
}


// The rooms (and their fighters) stand on the main page only: the character select hides them,
// the return shows them again.
TEST_F(TrainingRoomTest, RoomsStandOnTheMainPageOnly) {
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    eng::GameObject& first = rooms->room(0)->gameObject();
    ASSERT_TRUE(first.activeInHierarchy());
    ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    t.Frames(2);
    EXPECT_FALSE(first.activeInHierarchy());
    ui->ChangeLobbyPage(UIPage::page_Main);
    t.Frames(2);
    while (popups->openCount() > 0) {  // the arrival's popups stand over the rooms meanwhile
        EXPECT_FALSE(first.activeInHierarchy());
        popups->ClosePopup(false);
        t.Frames(1);
    }
    EXPECT_TRUE(first.activeInHierarchy());
}

// A shipped room's harvest while its icons fly: a kill meanwhile fills the emptied store anew,
// the saved record already holds the harvest (a game killed now loses nothing), and the icons'
// landing credits nothing more.
TEST_F(TrainingRoomTest, KillDuringTheFlightKeepsTheHarvestCreditedOnce) {
    auto* rooms = t.world.FindObjectOfType<LobbyCharacterStageList>(true);
    ASSERT_NE(rooms, nullptr);
    data->SetLobbyTrainingCharacter(0, 1);
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::SelectTrainingCharacter, 0, 1});
    data->AddLobbyTrainingSaveAmount(0, RewardType::gold, 400, row->MaxSaveGoldAmount);
    LobbyCharacterStage* shipped = rooms->room(0);
    const int gold = data->GetGold();
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::GetTrainingReward, 0, 0});
    ASSERT_GT(shipped->flyingIcons(), 0);
    shipped->GetReward();
    const int afterKill = Stored() + data->GetLobbyTrainingCharacterInfo(0)->saveGemAmount;
    EXPECT_GT(afterKill, 0);
    const UserData saved = StoredPlayerRecord(t.prefs).value_or(UserData{});
    ASSERT_FALSE(saved.goldList.empty());
    EXPECT_EQ(saved.goldList[0].Amount(), gold + 400);
    t.Frames(120);
    EXPECT_EQ(shipped->flyingIcons(), 0);
    EXPECT_EQ(data->GetGold(), gold + 400);
    EXPECT_GE(Stored() + data->GetLobbyTrainingCharacterInfo(0)->saveGemAmount, afterKill);
}

// The rooms' cards are clipped below the currency bar: a card dragged up slides under the bar's
// edge instead of showing behind its counters.
TEST_F(TrainingRoomTest, TheCardsAreClippedBelowTheCurrencyBar) {
    eng::GameObject* cards = t.world.Find("UIManager/UIMain/StageList/Contents");
    eng::GameObject* bar = t.world.Find("UIManager/UIGoldGemRoot/UIGoldGem");
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(cards->GetComponent<eng::RectMask>(), nullptr);
    const float top = cards->GetComponent<eng::RectTransform>()->WorldRect().yMax();
    // Every shown picture and text of the bar lies above the cards' clip.
    std::vector<eng::GameObject*> todo{bar};
    int parts = 0;
    while (!todo.empty()) {
        eng::GameObject* g = todo.back();
        todo.pop_back();
        for (const auto& ch : g->children()) todo.push_back(ch.get());
        if (g == bar || !g->activeInHierarchy()) continue;
        if (!g->GetComponent<eng::Image>() && !g->GetComponent<eng::Text>()) continue;
        auto* rt = g->GetComponent<eng::RectTransform>();
        if (!rt) continue;
        ++parts;
        EXPECT_GE(rt->WorldRect().y, top - 0.5f) << g->name();
    }
    EXPECT_GE(parts, 3);
    // And the first card starts below it, whole.
    eng::GameObject* first = cards->FindChild("Slot0");
    ASSERT_NE(first, nullptr);
    EXPECT_LE(first->GetComponent<eng::RectTransform>()->WorldRect().yMax(), top + 0.5f);
}
