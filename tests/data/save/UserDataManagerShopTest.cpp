/*
 * Covers the card shop, the free chest, the reward countdown, the daily character rotation,
 * starter goals, lobby training and the stored settings. Most setters save at once, but a few
 * change memory only and rely on the next saving call to carry them to the store. Tests therefore
 * compare the record read back with what udm holds. Draws are random, so they are checked as sets
 * and sizes, and time moves only through t.clock.
 */
#include <algorithm>
#include <set>

#include "data/save/UserDataOpsFixture.h"
#include "engine/util/Log.h"

using ShopTest = UserDataOpsFixture;

TEST_F(ShopTest, CardOffersAreOwnedItemsDrawnWithoutRepeats) {
    GameConfig::instance()->CardSlotAmount = 5;  // more slots than the three owned offers
    udm->SetShopCardList();
    const UserData stored = Stored();
    std::set<int> offered;
    for (const auto& offer : stored.shopCardList) {
        offered.insert(offer.cardNo);
        EXPECT_EQ(offer.state, 0);
    }
    EXPECT_EQ(stored.shopCardList.size(), 3u);
    // Three offers and three different numbers together show that no item was drawn twice. Slots
    // beyond the items on offer stay unused and are not filled with repeats.
    EXPECT_EQ(offered, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(stored.shopCardRefreshTime, TimeManager::instance()->GetCurrentTime());
    GameConfig::instance()->CardSlotAmount = 2;
    udm->SetShopCardList();
    // A new draw replaces the old offers; adding to them would give 5.
    EXPECT_EQ(Stored().shopCardList.size(), 2u);
}

TEST_F(ShopTest, OfferStateChangesOnlyForAnOfferOnTheList) {
    udm->SetShopCardList();
    const int cardNo = udm->GetShopCardList()[1].cardNo;
    udm->SetShopCardState(cardNo, 1);
    EXPECT_EQ(Stored().shopCardList[1].state, 1);
    EXPECT_EQ(udm->GetShopCardState(cardNo), 1);
    const std::string before = StoredText();
    udm->SetShopCardState(99, 1);
    EXPECT_EQ(StoredText(), before);
    // An unknown card reads as 0, the same as an offer that is still open, so the state does not
    // tell whether a card is on the list.
    EXPECT_EQ(udm->GetShopCardState(99), 0);
}

// These two setters do not save. SetOpenFreeChest writes the whole record and so takes both times
// with it; code that needs a refresh time to last must make a saving call afterwards.
TEST_F(ShopTest, RefreshTimeSettersWaitForTheNextSave) {
    udm->SetShopChestRefreshTime(1234);
    udm->SetTagMatchRefreshTime(777);
    EXPECT_EQ(Stored().shopChestRefreshTime, 0);
    udm->SetOpenFreeChest();
    EXPECT_EQ(Stored().shopChestRefreshTime, 1234);
    EXPECT_EQ(Stored().tagMatchRefreshTime, 777);
    EXPECT_EQ(Stored().openFreeChestState, 1);
    udm->ResetOpenFreeChest();
    EXPECT_EQ(udm->IsOpenFreeChestState(), 0);
    EXPECT_EQ(Stored().openFreeChestState, 0);
}

TEST(ShopCountdownTest, ARecordWithoutCountdownMakesOneThatTheNextSaveStores) {
    TestWorld t;
    eng::MemoryPrefsStore& store = t.prefs;
    // A stored record without the countdown's key.
    nlohmann::json record = nlohmann::json::parse(PlayerJson(SeasonedPlayer()));
    // The key has to be removed from the text, because an unset countdown is written as an object
    // of zeros and would read back as present.
    record.erase("rotateAdInfo");
    store.SetString(UserDataManager::kUserDataKey,
                    *AES256Cipher::AES_encrypt(record.dump(), AES256Cipher::LocalSaveKey()));
    UserDataManager* udm = UserDataManager::instance();
    udm->Load();
    ASSERT_FALSE(udm->GetUserData().rotateAdInfo);
    const std::string before = store.GetString(UserDataManager::kUserDataKey);
    const int start = TimeManager::instance()->GetCurrentTime();
    // Asking for a missing countdown creates one with reward 1 that starts now. It exists in
    // memory only until something else saves the record.
    const UserRotateAdInfo& made = udm->GetRotateAdInfo();
    EXPECT_EQ(made.rewardNo, 1);
    EXPECT_EQ(made.startTime, start);
    EXPECT_EQ(store.GetString(UserDataManager::kUserDataKey), before) << "nothing stored yet";
    // Lets time pass before the save, so a countdown made anew while saving would show a start 10
    // seconds later.
    t.clock->Advance(10);
    udm->SetLogoutTime(5);
    ASSERT_TRUE(StoredPlayerRecord(store));
    ASSERT_TRUE(StoredPlayerRecord(store)->rotateAdInfo);
    EXPECT_EQ(StoredPlayerRecord(store)->rotateAdInfo->startTime, start);
    EXPECT_EQ(udm->GetUserData().rotateAdInfo->startTime, start);
}

TEST_F(ShopTest, SettingTheCountdownRewardStartsItNow) {
    // Moves the clock off its starting point, so that a start time left over from setup would not
    // match.
    t.clock->Advance(40);
    udm->SetRotateAdInfo(2);
    EXPECT_EQ(Stored().rotateAdInfo->rewardNo, 2);
    EXPECT_EQ(Stored().rotateAdInfo->startTime, TimeManager::instance()->GetCurrentTime());
}

// Characters 1 and 2 are left out of the rotation. A second call on the same day returns false and
// keeps the list, so the choice holds until the day changes.
TEST_F(ShopTest, RotationDrawsThreeDifferentCharactersAboveTwoOncePerDay) {
    EXPECT_TRUE(udm->LoadRotateCharacterInfo());
    const UserData stored = Stored();
    ASSERT_EQ(stored.rotateCharacterList.size(), 3u);
    EXPECT_EQ(std::set<int>(stored.rotateCharacterList.begin(), stored.rotateCharacterList.end()).size(), 3u);
    for (int no : stored.rotateCharacterList) {
        EXPECT_GT(no, 2);
        EXPECT_TRUE(udm->IsRotateCharacter(no));
    }
    EXPECT_EQ(stored.lastRotateCharacterDay, TimeManager::instance()->GetCurrentDay());
    EXPECT_FALSE(udm->LoadRotateCharacterInfo());
    EXPECT_EQ(Stored().rotateCharacterList, stored.rotateCharacterList);
    t.clock->Advance(86400);
    EXPECT_TRUE(udm->LoadRotateCharacterInfo());
}

// Leaving out characters 1 and 2, a table of 4 can rotate 2, and tables of 2 or 0 rotate none. The
// call still returns true, so callers must be ready for a list shorter than three.
TEST_F(ShopTest, ShortCharacterTablesRotateWhatTheyHoldWithALogLine) {
    struct Case {
        int characters;
        size_t rotated;
    } cases[] = {{4, 2}, {2, 0}, {0, 0}};
    for (const Case& c : cases) {
        // The cases run from large to small because resize cuts the same table down each time;
        // growing it again would add blank rows.
        tables.characterTable.resize(c.characters);
        InstallTables();
        t.clock->Advance(86400);
        eng::LogCapture log;
        EXPECT_TRUE(udm->LoadRotateCharacterInfo());
        EXPECT_TRUE(log.Contains("LoadRotateCharacterInfo")) << c.characters;
        EXPECT_EQ(Stored().rotateCharacterList.size(), c.rotated) << c.characters;
    }
}

// Each goal is one bit. 3VS3 is 4, and setting it twice leaves 4, where adding would give 8.
// WorldTour and BattleSurvival fill the two lower bits, which makes 7.
TEST_F(ShopTest, StarterGoalBitsAreSetOnce) {
    udm->SetGameModePlayComplete(GameMode::Mode_Battle3VS3);
    udm->SetGameModePlayComplete(GameMode::Mode_Battle3VS3);
    EXPECT_EQ(Stored().gameModePlayState, 4);
    udm->SetGameModePlayComplete(GameMode::Mode_WorldTour);
    udm->SetGameModePlayComplete(GameMode::Mode_BattleSurvival);
    udm->SetGameModePlayComplete(GameMode::Mode_Battle);  // no goal: nothing
    EXPECT_EQ(Stored().gameModePlayState, 7);
    EXPECT_TRUE(udm->CheckGameModePlay(GameMode::Mode_BattleSurvival));
    EXPECT_FALSE(udm->CheckGameModePlay(GameMode::Mode_BattleNew));
    // Having the three goal bits set does not count as cleared; that is a separate mark, set by
    // ClearAllStarterPack.
    EXPECT_FALSE(udm->CheckClearAllStarterPack());
    udm->ClearAllStarterPack();
    EXPECT_EQ(Stored().completeStarterPack, 1);
    EXPECT_TRUE(udm->CheckClearAllStarterPack());
}

TEST_F(ShopTest, TutorialFlagsRoundAndLogoutTimeAreStored) {
    udm->SetTutorialFinish();
    udm->SetTutorialGameFailFinish();
    udm->SetTutorialBattleModeNewGameFailFinish();
    udm->SetCurrentWorldTourRoundNo(4);
    udm->SetLogoutTime(9999);
    udm->SetRewardTobrelClick(true);
    const UserData stored = Stored();
    EXPECT_TRUE(stored.tutorialFinish);
    EXPECT_TRUE(stored.tutorialGameFailFinish);
    EXPECT_TRUE(stored.tutorialGameModeNewFinish);
    EXPECT_EQ(stored.currentWorldTourRoundNo, 4);
    EXPECT_EQ(stored.loginoutTime, 9999);
    EXPECT_TRUE(stored.rewardTobrelClick);
    // This value sits in the store under its own key, outside the encrypted player record.
    EXPECT_EQ(store.GetInt("GooglePlayLogin"), 1);
    EXPECT_EQ(udm->GetLv(), 1);
}

TEST_F(ShopTest, TrainingSlotsHoldTheirCharacterAndCappedAmounts) {
    udm->SetLobbyTrainingCharacter(0, 2);
    EXPECT_TRUE(udm->IsLobbyCharacterTraining(2));
    // The last argument caps the total in the slot, not the single addition: 500 is cut to 300,
    // and 10 more changes nothing. Gold and gems are counted apart, so the full gold does not
    // block the 4 gems.
    udm->AddLobbyTrainingSaveAmount(0, RewardType::gold, 500, 300);
    udm->AddLobbyTrainingSaveAmount(0, RewardType::gold, 10, 300);
    udm->AddLobbyTrainingSaveAmount(0, RewardType::gem, 4, 300);
    UserLobbyTrainingInfo slot = Stored().lobbyTrainingInfo.at(0);
    EXPECT_EQ(slot.saveGoldAmount, 300);
    EXPECT_EQ(slot.saveGemAmount, 4);
    const std::string before = StoredText();
    udm->AddLobbyTrainingSaveAmount(3, RewardType::gold, 10, 300);  // no such slot
    udm->ResetLobbyTrainingAmount(3);
    EXPECT_EQ(StoredText(), before);
    // Setting a character on a slot in use replaces the one there, so the list still has one entry
    // at the end.
    udm->SetLobbyTrainingCharacter(0, 1);
    udm->ResetLobbyTrainingAmount(0);
    slot = Stored().lobbyTrainingInfo.at(0);
    EXPECT_EQ(slot.characterNo, 1);
    EXPECT_EQ(slot.saveGoldAmount, 0);
    EXPECT_EQ(slot.saveGemAmount, 0);
    EXPECT_EQ(Stored().lobbyTrainingInfo.size(), 1u);
}

TEST_F(ShopTest, SettingsSettersStoreTheSettingsRecord) {
    udm->SetSoundState(1);
    udm->SetNotificationState(1);
    udm->SetLanguageState(1);
    udm->SetReviewState(1);
    // One change of name is allowed: the answer is yes at a count of 0 and no once
    // UpdateChangeNickName has made it 1.
    EXPECT_TRUE(udm->ChangeNickNameEnable());
    udm->UpdateChangeNickName();
    EXPECT_FALSE(udm->ChangeNickNameEnable());
    const UserEtcInfo etc = StoredEtc();
    EXPECT_EQ(etc.soundState, 1);
    EXPECT_EQ(etc.notificationState, 1);
    EXPECT_EQ(etc.languageType, 1);
    EXPECT_EQ(etc.reviewState, 1);
    EXPECT_EQ(etc.changeNickNameCount, 1);
}
