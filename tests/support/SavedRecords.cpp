/*
 * Carries player records between UserData, JSON and the enciphered text in a preferences store,
 * and builds one filled record to use with them. Reading undoes the steps of writing in reverse
 * order, under the same key and preference name.
 */
#include "support/SavedRecords.h"

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserDataManager.h"

// A failed encryption gives an empty string, which StorePlayerRecord then writes like any other
// text.
std::string EncipheredPlayerText(const UserData& record) {
    return AES256Cipher::AES_encrypt(RecordToJson(record), AES256Cipher::LocalSaveKey()).value_or("");
}

void StorePlayerRecord(eng::PrefsStore& store, const UserData& record) {
    store.SetString(UserDataManager::kUserDataKey, EncipheredPlayerText(record));
}

std::optional<std::string> StoredPlayerJson(const eng::PrefsStore& store) {
    return AES256Cipher::AES_decrypt(store.GetString(UserDataManager::kUserDataKey), AES256Cipher::LocalSaveKey());
}

// When deciphering gives nothing, the parse is skipped and the result is none.
std::optional<UserData> StoredPlayerRecord(const eng::PrefsStore& store) {
    auto json = StoredPlayerJson(store);
    return json ? RecordFromJson<UserData>(*json) : std::nullopt;
}

std::string PlayerJson(const UserData& record) { return RecordToJson(record); }

// Literals and loop counters alone set these fields, with no clock or random source, so each call
// assigns the same values.
UserData SeasonedPlayer() {
    UserData d;
    d.UserKey = "AAAAAAAAAAKR";
    d.UserKeyVer2 = "AAAAAAAAAAKRBCDE";
    d.nickName = "Seasoned";
    // The two parts of the entry sum to 123456 (119135 + 4321); the gems below likewise to 2500
    // (1513 + 987).
    d.goldList = {{123456 - 4321, 4321}};
    d.gemList = {{2500 - 987, 987}};
    // The remainders keep values in small ranges: i = 20 gives {20, 3, 2, 0, 60, 7, 40}, and i = 9
    // wraps the second value back to 1.
    for (int i = 1; i <= 20; ++i) d.characterList.push_back({i, 1 + i % 9, i % 9, 0, i * 3, 1 + i % 7, i * 2});
    for (int i = 1; i <= 9; ++i) d.skillList.push_back({i, 1 + i % 5, i * 4});
    d.rotateAdInfo = UserRotateAdInfo{3, 250000000};
    d.dailyMissionInfo = UserDailyMissionInfo{2900, 7, 0, {{1, DailyMissionType::doBattle, 10, 4, 0},
                                                              {5, DailyMissionType::upgrade, 3, 3, 1},
                                                              {9, DailyMissionType::getHPItem, 20, 0, 0}}};
    for (int i = 1; i <= 10; ++i) d.chestList.push_back({i, i % 4});
    for (int i = 1; i <= 6; ++i) d.shopCardList.push_back({100 + i, i % 2});
    d.shopChestRefreshTime = 250000100;
    d.shopCardRefreshTime = 250000200;
    d.achieveRecord = {120, 340, 56, 7800, 210, 33, 40, 25, 18};
    d.tutorialFinish = d.tutorialGameFailFinish = d.tutorialGameModeNewFinish = true;
    d.currentWorldTourRoundNo = 27;
    for (int i = 1; i <= 5; ++i) d.lobbyTrainingInfo.push_back({i, i + 3, i * 100, i});
    d.loginoutTime = 250000300;
    d.modeBattleNewData = {4, 3, {1, 5, 7}, 250000400};
    d.modeBattle3VS3Data = {4, 2, {2, 3, 4}, 0};
    d.modeBattleSurvivalData = {4, 1, {9, 0, 0}, 0};
    d.gameModePlayState = 7;
    d.completeStarterPack = 1;
    d.lastRotateCharacterDay = 2900;
    d.rotateCharacterList = {4, 11, 17};
    return d;
}
