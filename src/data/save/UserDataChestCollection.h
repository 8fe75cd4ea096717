#pragma once
// The chest draws' view of the player's collection, read from the saved-data manager.
#include "data/tables/ChestCollection.h"

class UserDataChestCollection final : public ChestCollection {
public:
    std::vector<int> GetUserCharacterListChest() const override;
    std::vector<int> GetUserWeaponListChest() const override;
    bool CheckSkillEnableMaxLv(int skillNo) const override;
    bool HasCharacter(int characterNo) const override;
};
