/*
 * Answers the chest draws by asking UserDataManager anew at each call, so no copy here can go
 * stale; with no manager, lists are empty and checks are false.
 */
#include "data/save/UserDataChestCollection.h"

#include "data/save/UserDataManager.h"

std::vector<int> UserDataChestCollection::GetUserCharacterListChest() const {
    UserDataManager* data = UserDataManager::instance();
    return data ? data->GetUserCharacterListChest() : std::vector<int>{};
}

std::vector<int> UserDataChestCollection::GetUserWeaponListChest() const {
    UserDataManager* data = UserDataManager::instance();
    return data ? data->GetUserWeaponListChest() : std::vector<int>{};
}

bool UserDataChestCollection::CheckSkillEnableMaxLv(int skillNo) const {
    UserDataManager* data = UserDataManager::instance();
    return data && data->CheckSkillEnableMaxLv(skillNo);
}

// A character counts as owned when the manager finds an entry for it, whatever its card amount.
bool UserDataChestCollection::HasCharacter(int characterNo) const {
    UserDataManager* data = UserDataManager::instance();
    return data && data->GetCharacterInfo(characterNo) != nullptr;
}
