/*
 * Holds the one collection that chest code reads through Current, with an empty one standing in
 * until Use installs another.
 */
#include "data/ChestCollection.h"

namespace {

class EmptyCollection final : public ChestCollection {
public:
    std::vector<int> GetUserCharacterListChest() const override { return {}; }
    std::vector<int> GetUserWeaponListChest() const override { return {}; }
    bool CheckSkillEnableMaxLv(int) const override { return false; }
    bool HasCharacter(int) const override { return false; }
};

const EmptyCollection kEmpty;
const ChestCollection* current = nullptr;

}  // namespace

const ChestCollection& ChestCollection::Current() { return current ? *current : kEmpty; }

// Returns the replaced pointer, null for the empty collection, so a caller can put it back later.
// Only the pointer is kept: the collection must outlive its use here.
const ChestCollection* ChestCollection::Use(const ChestCollection* collection) {
    const ChestCollection* previous = current;
    current = collection;
    return previous;
}
