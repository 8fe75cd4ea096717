#pragma once
// What a chest draw asks of the player's collection. The saved-data manager answers it unless
// another collection is installed (tests do).
#include <vector>

class ChestCollection {
public:
    virtual ~ChestCollection() = default;

    // Owned characters whose character cards cannot yet take them to their top level, in saved order.
    virtual std::vector<int> GetUserCharacterListChest() const = 0;
    // The same for each owned character's weapon cards.
    virtual std::vector<int> GetUserWeaponListChest() const = 0;
    // The player owns the skill and holds enough cards for its top level.
    virtual bool CheckSkillEnableMaxLv(int skillNo) const = 0;
    // The player owns the character.
    virtual bool HasCharacter(int characterNo) const = 0;

    static const ChestCollection& Current();
    // Installs the collection the draws ask (null: the saved data's); returns the previous one.
    static const ChestCollection* Use(const ChestCollection* collection);
};
