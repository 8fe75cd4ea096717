// Gold and gems, owned characters with their weapons, owned skills and held chests.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "core/TimeManager.h"
#include "data/save/CheckedAmount.h"
#include "data/config/GameConfig.h"
#include "data/tables/UpgradeAmounts.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {

// The real amount is the sum of both fields: value 70 with randValue 30 means 100. The sum is made
// in 64 bits because two ints can add up past the int range.
int64_t RawAmount(const UserDataInt& entry) { return int64_t{entry.value} + int64_t{entry.randValue}; }

// Only entry 0 of the list counts, and an empty list reads as 0. A sum outside the int range is
// pulled to the nearest limit, so the cast cannot change it.
int AmountOf(const std::vector<UserDataInt>& list) {
    if (list.empty()) return 0;
    return static_cast<int>(std::clamp<int64_t>(RawAmount(list[0]), INT_MIN, INT_MAX));
}

// Sets entry 0 to the amount; false when the masked value would not fit.
bool StoreAmount(UserDataInt& entry, int amount) {
    // randValue stays as it is and only value moves: storing 100 over a randValue of 30 writes 70,
    // which RawAmount turns back into 100. With a randValue of -30, an amount close to INT_MAX
    // needs a value past the int range, so the entry keeps its old amount.
    int64_t value = int64_t{amount} - int64_t{entry.randValue};
    if (value > INT_MAX || value < INT_MIN) return false;
    entry.value = static_cast<int>(value);
    return true;
}

// The new amount after adding n, or none when the add is refused.
std::optional<int> Added(std::vector<UserDataInt>& list, int n, const char* op) {
    if (list.empty()) {
        eng::Log::Error(std::string(op) + " refused: no amount entry");
        return std::nullopt;
    }
    if (n < 0) {
        eng::Log::Warning(std::string(op) + " refused a negative amount");
        return std::nullopt;
    }
    auto sum = CheckedAmount::Add(AmountOf(list), n);
    // StoreAmount runs only when Add gave a sum. It can still refuse, since the masked value may
    // not fit even though the sum does. Either way the balance stays as it was.
    if (!sum || !StoreAmount(list[0], *sum)) {
        eng::Log::Warning(std::string(op) + " refused: the amount would overflow");
        return std::nullopt;
    }
    return sum;
}

bool Used(std::vector<UserDataInt>& list, int n, const char* op) {
    // Without this check a negative n would pass the balance test below and raise the amount:
    // taking away -5 adds 5.
    if (n < 0) {
        eng::Log::Warning(std::string(op) + " refused a negative amount");
        return false;
    }
    // Too small a balance is a normal answer and is not logged. Spending the exact balance is
    // allowed and leaves 0.
    if (list.empty() || AmountOf(list) < n) return false;
    return StoreAmount(list[0], AmountOf(list) - n);
}

}  // namespace

// ---- currency ----

int UserDataManager::GetGold() const { return AmountOf(userData.goldList); }
int UserDataManager::GetGem() const { return AmountOf(userData.gemList); }

int UserDataManager::AddGold(int n) {
    auto sum = Added(userData.goldList, n, "AddGold");
    // A refused add returns the present balance and skips the save, so the result alone does not
    // tell the caller whether n was added.
    if (!sum) return GetGold();
    Save();
    return *sum;
}

int UserDataManager::AddGem(int n) {
    auto sum = Added(userData.gemList, n, "AddGem");
    if (!sum) return GetGem();
    Save();
    return *sum;
}

bool UserDataManager::UseGold(int n) {
    if (!Used(userData.goldList, n, "UseGold")) return false;
    Save();
    return true;
}

bool UserDataManager::UseGem(int n) {
    if (!Used(userData.gemList, n, "UseGem")) return false;
    Save();
    return true;
}

// ---- characters and weapons ----

int UserDataManager::GetUserCharacterCount() const { return static_cast<int>(userData.characterList.size()); }
int UserDataManager::GetCharacterCount() const { return GetUserCharacterCount(); }
bool UserDataManager::IsCharacterUnlock(int characterNo) { return GetCharacterInfo(characterNo) != nullptr; }

// The pointer leads straight into characterList, so writes through it change the save data. A
// push_back such as the one in AddCharacterAmount can leave it dangling; look the character up
// again after adding one.
UserCharacterInfo* UserDataManager::GetCharacterInfo(int characterNo) {
    for (auto& c : userData.characterList) {
        if (c.characterNo == characterNo) return &c;
    }
    return nullptr;
}

int UserDataManager::GetMaxUnlockCharacterNo() const {
    int highest = 0;
    for (const auto& c : userData.characterList) highest = std::max(highest, c.characterNo);
    return highest;
}

int UserDataManager::GetRandomCharacterNo() {
    if (userData.characterList.empty()) return 0;
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    int i = eng::World::Current().random().Range(0, GetUserCharacterCount());
    return userData.characterList[i].characterNo;
}

// Returns true when the character was not owned before; n is then the starting count, with
// character and weapon at level 1. AddSkillAmount answers the other way round.
bool UserDataManager::AddCharacterAmount(int characterNo, int n) {
    bool isNew = false;
    if (UserCharacterInfo* c = GetCharacterInfo(characterNo)) {
        c->amount = CheckedAmount::Saturate(c->amount, n);
    } else {
        UserCharacterInfo added;
        added.characterNo = characterNo;
        added.lv = 1;
        added.amount = n;
        added.weaponLv = 1;
        userData.characterList.push_back(added);
        isNew = true;
    }
    Save();
    return isNew;
}

// Unlike AddCharacterAmount this creates no entry: weapon copies for a character that is not owned
// are dropped, and nothing is saved.
void UserDataManager::AddWeaponAmount(int characterNo, int n) {
    UserCharacterInfo* c = GetCharacterInfo(characterNo);
    if (!c) return;
    c->weaponAmount = CheckedAmount::Saturate(c->weaponAmount, n);
    Save();
}

bool UserDataManager::UpgradeCharacterLv(int characterNo, int need) {
    UserCharacterInfo* c = GetCharacterInfo(characterNo);
    // need is the caller's figure and is not compared with the upgrade tables here. A negative one
    // is refused because subtracting it would add copies. Nothing has changed yet when this
    // returns false.
    if (!c || need < 0 || c->amount < need) return false;
    c->amount -= need;
    c->lv += 1;
    // Only a new highest level among the characters is reported. With maxCharacterLv at 5, a
    // character going from 3 to 4 reports nothing, while one going from 5 to 6 reports 6.
    if (c->lv > maxCharacterLv) {
        maxCharacterLv = c->lv;
        UpdateAchievementRecord(AchieveType::CharacterLv, c->lv);
    }
    Save();
    return true;
}

// Takes the same steps as UpgradeCharacterLv but pays from the weapon's own copies and keeps its
// own record level.
bool UserDataManager::UpgradeWeaponLv(int characterNo, int need) {
    UserCharacterInfo* c = GetCharacterInfo(characterNo);
    if (!c || need < 0 || c->weaponAmount < need) return false;
    c->weaponAmount -= need;
    c->weaponLv += 1;
    if (c->weaponLv > maxWeaponLv) {
        maxWeaponLv = c->weaponLv;
        UpdateAchievementRecord(AchieveType::WeaponLv, c->weaponLv);
    }
    Save();
    return true;
}

void UserDataManager::AttachSkill(int characterNo, int skillNo) {
    UserCharacterInfo* c = GetCharacterInfo(characterNo);
    if (!c) return;
    // A character has one skill slot, so the new number replaces the old one. Other characters
    // holding the same skill are not touched.
    c->skill01 = skillNo;
    Save();
}

// Clears the first holder and stops, so it counts on a skill having one holder at most. With no
// holder, nothing is saved.
void UserDataManager::DetachSkill(int skillNo) {
    for (auto& c : userData.characterList) {
        if (c.skill01 != skillNo) continue;
        c.skill01 = 0;
        Save();
        return;
    }
}

// No holder gives -1, not 0. Asking for skill 0 finds the first character whose slot is empty.
int UserDataManager::GetSkillAttachCharacter(int skillNo) const {
    for (const auto& c : userData.characterList) {
        if (c.skill01 == skillNo) return c.characterNo;
    }
    return -1;
}

// One affordable step is enough: the character's, its weapon's or its attached skill's. Only
// copies are weighed here, not gold.
bool UserDataManager::IsEnableUpgrade(int characterNo) {
    const UserCharacterInfo* c = GetCharacterInfo(characterNo);
    if (!c) return false;
    if (UpgradeAmounts::NextStepAffordable(UpgradeAmounts::Character(characterNo), c->lv, c->amount)) return true;
    if (UpgradeAmounts::NextStepAffordable(UpgradeAmounts::Weapon(characterNo), c->weaponLv, c->weaponAmount)) {
        return true;
    }
    // A slot number without an entry in skillList gives null and counts as nothing to upgrade.
    const UserSkillInfo* s = c->skill01 > 0 ? GetSkillInfo(c->skill01) : nullptr;
    return s && UpgradeAmounts::NextStepAffordable(UpgradeAmounts::Skill(s->skillNo), s->lv, s->amount);
}

// False has two meanings: the character is not owned, or its copies do not yet cover the remaining
// steps.
bool UserDataManager::CheckCharacterEnableMaxLv(int characterNo) {
    const UserCharacterInfo* c = GetCharacterInfo(characterNo);
    return c && UpgradeAmounts::CoversAllSteps(UpgradeAmounts::Character(characterNo), c->lv, c->amount);
}

bool UserDataManager::CheckWeaponEnableMaxLv(int characterNo) {
    const UserCharacterInfo* c = GetCharacterInfo(characterNo);
    return c && UpgradeAmounts::CoversAllSteps(UpgradeAmounts::Weapon(characterNo), c->weaponLv, c->weaponAmount);
}

// Lists the owned characters that can still use copies. The list is empty once each of them has
// enough, so callers must expect that.
std::vector<int> UserDataManager::GetUserCharacterListChest() {
    std::vector<int> list;
    for (const auto& c : userData.characterList) {
        if (!CheckCharacterEnableMaxLv(c.characterNo)) list.push_back(c.characterNo);
    }
    return list;
}

// Judged on weapon copies alone, so a character can be in this list and not in
// GetUserCharacterListChest, or the reverse.
std::vector<int> UserDataManager::GetUserWeaponListChest() {
    std::vector<int> list;
    for (const auto& c : userData.characterList) {
        if (!CheckWeaponEnableMaxLv(c.characterNo)) list.push_back(c.characterNo);
    }
    return list;
}

// ---- skills ----

UserSkillInfo* UserDataManager::GetSkillInfo(int skillNo) {
    for (auto& s : userData.skillList) {
        if (s.skillNo == skillNo) return &s;
    }
    return nullptr;
}

int UserDataManager::GetSkillAmount(int skillNo) {
    const UserSkillInfo* s = GetSkillInfo(skillNo);
    return s ? s->amount : 0;
}

int UserDataManager::GetSkillCount() const { return static_cast<int>(userData.skillList.size()); }

// Returns true when the skill was already owned, the opposite of AddCharacterAmount.
bool UserDataManager::AddSkillAmount(int skillNo, int n) {
    bool owned = false;
    if (UserSkillInfo* s = GetSkillInfo(skillNo)) {
        s->amount = CheckedAmount::Saturate(s->amount, n);
        owned = true;
    } else {
        UserSkillInfo added;
        added.skillNo = skillNo;
        added.lv = 1;
        added.amount = n;
        userData.skillList.push_back(added);
    }
    Save();
    return owned;
}

bool UserDataManager::UpgradeSkillLv(int skillNo, int need) {
    UserSkillInfo* s = GetSkillInfo(skillNo);
    if (!s || need < 0 || s->amount < need) return false;
    s->amount -= need;
    s->lv += 1;
    // The record covers all owned skills together, so a skill catching up with a higher one
    // reports nothing.
    if (s->lv > maxSkillLv) {
        maxSkillLv = s->lv;
        UpdateAchievementRecord(AchieveType::SkillLv, s->lv);
    }
    Save();
    return true;
}

bool UserDataManager::CheckSkillEnableMaxLv(int skillNo) {
    const UserSkillInfo* s = GetSkillInfo(skillNo);
    return s && UpgradeAmounts::CoversAllSteps(UpgradeAmounts::Skill(skillNo), s->lv, s->amount);
}

// ---- chests ----

UserChestInfo* UserDataManager::GetUserChestInfo(int chestNo) {
    for (auto& c : userData.chestList) {
        if (c.chestNo == chestNo) return &c;
    }
    return nullptr;
}

int UserDataManager::AddChestAmount(int chestNo, int n) {
    UserChestInfo* chest = GetUserChestInfo(chestNo);
    if (!chest) {
        userData.chestList.push_back(UserChestInfo{chestNo, 0});
        // Taken only after the push_back, which may move the entries.
        chest = &userData.chestList.back();
    }
    chest->amount = CheckedAmount::Saturate(chest->amount, n);
    Save();
    return chest->amount;
}

// Returns how many chests are left, so 0 is a success that used up the last one. Only -1 means
// that none was opened.
int UserDataManager::OpenChest(int chestNo) {
    UserChestInfo* chest = GetUserChestInfo(chestNo);
    if (!chest || chest->amount <= 0) return -1;
    chest->amount -= 1;
    Save();
    return chest->amount;
}

// The result is a code. A held chest gives its number, the highest one winning: chest 2 with
// amount 1 and chest 5 with amount 0 give 2. Otherwise 1 means the refresh time has passed, 0 that
// it has not and the first shop card has state 0, and -1 covers the rest.
int UserDataManager::IsEnableOpenChest() const {
    std::optional<int> highest;
    for (const auto& c : userData.chestList) {
        if (c.amount > 0 && (!highest || c.chestNo > *highest)) highest = c.chestNo;
    }
    if (highest) return *highest;
    // Time left until the refresh: a last refresh at 1000 and an interval of 300 leave 100 at time
    // 1200, and the chest is due from 1300 on.
    int64_t due = int64_t{userData.shopChestRefreshTime} + GameConfig::instance()->GetChestRefreshTime() -
                  TimeManager::instance()->GetCurrentTime();
    if (due <= 0) return 1;
    if (userData.shopCardList.empty() || userData.shopCardList[0].state != 0) return -1;
    return 0;
}
