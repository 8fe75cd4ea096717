// One training room on the game screen, with the test world's fake clock and seeded draws: when it
// opens, what a kill pays, what it earns while the game is closed, and that a harvest is in the
// saved data exactly once even when the game dies while the icons fly.
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "flow/shell/ShellFixture.h"
#include "lobby/fighters/LobbyCharacterEnemy.h"
#include "lobby/fighters/LobbyCharacterPlayer.h"
#include "core/UIMessageProcess.h"
#include "lobby/training/LobbyCharacterStage.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "lobby/training/TrainingIdleReward.h"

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
    data->SetLobbyTrainingCharacter(0, 1);
    TrainingIdleReward::Leave(TimeManager::instance()->GetCurrentTime());
    t.clock->Advance(1000);
    EXPECT_TRUE(TrainingIdleReward::Credit(TimeManager::instance()->GetCurrentTime()));
    EXPECT_EQ(Stored(), static_cast<int>(row->IdleGoldPerSec * 1000.0f));
    EXPECT_EQ(data->GetLogoutTime(), 0);
    EXPECT_FALSE(TrainingIdleReward::Credit(TimeManager::instance()->GetCurrentTime()));  // once only
    TrainingIdleReward::Leave(TimeManager::instance()->GetCurrentTime());
    t.clock->Advance(1.0e7);
    TrainingIdleReward::Credit(TimeManager::instance()->GetCurrentTime());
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
