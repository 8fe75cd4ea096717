// Chest-shop card offers and timers, the countdown reward, the daily rotation characters,
// starter goals, tutorial flags, the world-tour round, training slots and the logout time.
#include <algorithm>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "data/save/CheckedAmount.h"
#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"

namespace {

// Upper limit of the daily draw; LoadRotateCharacterInfo ends with fewer when the table has too
// few candidates.
constexpr int kRotationCharacters = 3;

// Draws one entry and removes it, so repeated calls on the same list never pick the same entry
// twice. The list must not be empty, which both callers check first. With {11, 12, 13} and index 1
// it returns 12 and leaves {11, 13}.
int TakeRandom(std::vector<int>& candidates) {
    int i = eng::World::Current().random().Range(0, static_cast<int>(candidates.size()));
    int value = candidates[i];
    candidates.erase(candidates.begin() + i);
    return value;
}

// The starter-goal bit of a mode; 0 for modes without a goal.
int StarterBit(GameMode mode) {
    switch (mode) {
        case GameMode::Mode_WorldTour: return 1;
        case GameMode::Mode_BattleSurvival: return 2;
        case GameMode::Mode_Battle3VS3: return 4;
        default: return 0;
    }
}

}  // namespace

// ---- chest shop and timers ----

int UserDataManager::ShopChestRefreshTime() const { return userData.shopChestRefreshTime; }
// Changes the record in memory only; no Save follows here, unlike in SetOpenFreeChest.
void UserDataManager::SetShopChestRefreshTime(int t) { userData.shopChestRefreshTime = t; }
int UserDataManager::GetShopCardRefreshTime() const { return userData.shopCardRefreshTime; }
int UserDataManager::IsOpenFreeChestState() const { return userData.openFreeChestState; }

void UserDataManager::SetOpenFreeChest() {
    userData.openFreeChestState = 1;
    Save();
}

void UserDataManager::ResetOpenFreeChest() {
    userData.openFreeChestState = 0;
    Save();
}

// Rebuilds the whole offer list from products the player can use, then stamps the refresh time and
// saves. The old offers and their states are dropped, so element references taken earlier from
// GetShopCardList become invalid.
void UserDataManager::SetShopCardList() {
    userData.shopCardList.clear();
    std::vector<int> candidates;
    for (const auto& [no, row] : TableManager::instance()->ChestShopProductList) {
        if (row.Category != 2) continue;
        // Characters and weapons both count as owned through IsCharacterUnlock, skills when
        // GetSkillInfo finds a record; any other item type is never offered.
        bool owned = (row.ItemType == GameItemType::character || row.ItemType == GameItemType::weapon)
                         ? IsCharacterUnlock(row.Item)
                         : row.ItemType == GameItemType::skill && GetSkillInfo(row.Item) != nullptr;
        if (owned) candidates.push_back(row.ProductNo);
    }
    int slots = GameConfig::instance()->GetCardSlotAmount();
    // Stops at the slot count or when the candidates run out: 3 slots and 2 candidates give 2
    // offers. The cast keeps the comparison signed, so a negative slot count gives no offers. Each
    // offer starts with state 0.
    while (static_cast<int>(userData.shopCardList.size()) < slots && !candidates.empty()) {
        userData.shopCardList.push_back(UserShopCardInfo{TakeRandom(candidates), 0});
    }
    userData.shopCardRefreshTime = TimeManager::instance()->GetCurrentTime();
    Save();
}

// Hands out the stored list itself, so edits through it change the record but are not saved until
// something calls Save.
std::vector<UserShopCardInfo>& UserDataManager::GetShopCardList() { return userData.shopCardList; }

// Changes the first offer with this product number; an unknown number changes nothing and skips
// the save.
void UserDataManager::SetShopCardState(int cardNo, int state) {
    for (auto& offer : userData.shopCardList) {
        if (offer.cardNo != cardNo) continue;
        offer.state = state;
        Save();
        return;
    }
}

// An unknown card also gives 0, so 0 alone does not prove that the card is in the list.
int UserDataManager::GetShopCardState(int cardNo) const {
    for (const auto& offer : userData.shopCardList) {
        if (offer.cardNo == cardNo) return offer.state;
    }
    return 0;
}

int UserDataManager::TagMatchRefreshTime() const { return userData.tagMatchRefreshTime; }
void UserDataManager::SetTagMatchRefreshTime(int t) { userData.tagMatchRefreshTime = t; }

// ---- countdown reward and rotation characters ----

UserRotateAdInfo& UserDataManager::GetRotateAdInfo() {
    // Created on first use with reward 1 and the current time. This step does not save;
    // SetRotateAdInfo does, after overwriting both fields.
    if (!userData.rotateAdInfo) {
        userData.rotateAdInfo = UserRotateAdInfo{1, TimeManager::instance()->GetCurrentTime()};
    }
    return *userData.rotateAdInfo;
}

void UserDataManager::SetRotateAdInfo(int rewardNo) {
    UserRotateAdInfo& info = GetRotateAdInfo();
    info.rewardNo = rewardNo;
    info.startTime = TimeManager::instance()->GetCurrentTime();
    Save();
}

// Draws new characters when the day number differs from the stored one, and returns true only
// then, so a second call on the same day keeps the list. The test is for inequality, so a day
// number that goes back also causes a new draw.
bool UserDataManager::LoadRotateCharacterInfo() {
    int today = TimeManager::instance()->GetCurrentDay();
    if (today == userData.lastRotateCharacterDay) return false;
    userData.lastRotateCharacterDay = today;
    std::vector<int> candidates;
    for (const auto& [no, row] : TableManager::instance()->CharacterList) {
        // Numbers 1 and 2 never enter the rotation.
        if (row.No > 2) candidates.push_back(row.No);
    }
    // A short table is only logged: the draw below takes what there is, and the day is already
    // marked, so it is not tried again until the day changes.
    if (candidates.size() < kRotationCharacters) {
        eng::Log::Warning("LoadRotateCharacterInfo: only " + std::to_string(candidates.size()) +
                          " characters to rotate");
    }
    userData.rotateCharacterList.clear();
    while (userData.rotateCharacterList.size() < kRotationCharacters && !candidates.empty()) {
        userData.rotateCharacterList.push_back(TakeRandom(candidates));
    }
    Save();
    return true;
}

bool UserDataManager::IsRotateCharacter(int characterNo) const {
    for (int no : userData.rotateCharacterList) {
        if (no == characterNo) return true;
    }
    return false;
}

// ---- starter goals ----

bool UserDataManager::CheckGameModePlay(GameMode mode) const {
    int bit = StarterBit(mode);
    // Each goal has its own bit: state 5 is 4 + 1, so the modes with bits 1 and 4 are done, while
    // 5 & 2 is 0 and bit 2 is still open.
    return bit != 0 && (userData.gameModePlayState & bit) != 0;
}

void UserDataManager::SetGameModePlayComplete(GameMode mode) {
    // OR keeps the goals already reached and makes repeats harmless: state 1 with bit 2 gives 3. A
    // mode without a goal adds 0.
    userData.gameModePlayState |= StarterBit(mode);
    Save();
}

void UserDataManager::ClearAllStarterPack() {
    userData.completeStarterPack = 1;
    Save();
}

bool UserDataManager::CheckClearAllStarterPack() const { return userData.completeStarterPack == 1; }

// ---- tutorial flags, world tour, logout time ----

bool UserDataManager::GetTutorialFinish() const { return userData.tutorialFinish; }

void UserDataManager::SetTutorialFinish() {
    userData.tutorialFinish = true;
    Save();
    eng::Prefs::Current().SetInt("GooglePlayLogin", 1);
}

bool UserDataManager::GetTutorialGameFailFinish() const { return userData.tutorialGameFailFinish; }

void UserDataManager::SetTutorialGameFailFinish() {
    userData.tutorialGameFailFinish = true;
    Save();
}

bool UserDataManager::GetTutorialBattleModeNewFinish() const { return userData.tutorialGameModeNewFinish; }

void UserDataManager::SetTutorialBattleModeNewGameFailFinish() {
    userData.tutorialGameModeNewFinish = true;
    Save();
}

int UserDataManager::GetCurrentWorldTourRoundNo() const { return userData.currentWorldTourRoundNo; }

void UserDataManager::SetCurrentWorldTourRoundNo(int roundNo) {
    userData.currentWorldTourRoundNo = roundNo;
    Save();
}

int UserDataManager::GetLogoutTime() const { return userData.loginoutTime; }

void UserDataManager::SetLogoutTime(int t) {
    userData.loginoutTime = t;
    Save();
}

int UserDataManager::GetLv() const { return userData.lv; }
bool UserDataManager::RewardTobrelClick() const { return userData.rewardTobrelClick; }

void UserDataManager::SetRewardTobrelClick(bool clicked) {
    userData.rewardTobrelClick = clicked;
    Save();
}

// ---- training slots ----

bool UserDataManager::IsLobbyCharacterTraining(int characterNo) const {
    for (const auto& slot : userData.lobbyTrainingInfo) {
        if (slot.characterNo == characterNo) return true;
    }
    return false;
}

// The pointer leads into the stored vector, or is null for a slot not yet used. Adding a slot may
// move the elements, so don't keep it across SetLobbyTrainingCharacter.
UserLobbyTrainingInfo* UserDataManager::GetLobbyTrainingCharacterInfo(int slotNo) {
    for (auto& slot : userData.lobbyTrainingInfo) {
        if (slot.slotNo == slotNo) return &slot;
    }
    return nullptr;
}

void UserDataManager::SetLobbyTrainingCharacter(int slotNo, int characterNo) {
    if (UserLobbyTrainingInfo* slot = GetLobbyTrainingCharacterInfo(slotNo)) {
        // Only the character changes here; the amounts stored in the slot stay, while a new slot
        // starts with both at 0.
        slot->characterNo = characterNo;
    } else {
        userData.lobbyTrainingInfo.push_back(UserLobbyTrainingInfo{slotNo, characterNo, 0, 0});
    }
    Save();
}

void UserDataManager::AddLobbyTrainingSaveAmount(int slotNo, RewardType type, int n, int max) {
    UserLobbyTrainingInfo* slot = GetLobbyTrainingCharacterInfo(slotNo);
    if (!slot) return;
    // Only gold and gems have a store; another type leaves the pointer null and the amounts
    // unchanged.
    int* amount = type == RewardType::gold ? &slot->saveGoldAmount
                  : type == RewardType::gem ? &slot->saveGemAmount
                                            : nullptr;
    // The cap comes last: a result of 110 with max 100 stores 100, and an amount already above a
    // lower max is cut down to it.
    if (amount) *amount = std::min(CheckedAmount::Saturate(*amount, n), max);
    Save();
}

// Empties both stores but keeps the character in its slot, so training goes on; an unknown slot
// returns without saving.
void UserDataManager::ResetLobbyTrainingAmount(int slotNo) {
    UserLobbyTrainingInfo* slot = GetLobbyTrainingCharacterInfo(slotNo);
    if (!slot) return;
    slot->saveGoldAmount = 0;
    slot->saveGemAmount = 0;
    Save();
}
