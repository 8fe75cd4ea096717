/*
 * Answers chest draws through one shared pointer that does not own its target, so an installed
 * collection must outlive its use here.
 */
#include "data/tables/ChestCollection.h"

#include "data/save/UserDataChestCollection.h"

namespace {

const UserDataChestCollection kSavedData;
const ChestCollection* current = nullptr;

}  // namespace

const ChestCollection& ChestCollection::Current() { return current ? *current : kSavedData; }

const ChestCollection* ChestCollection::Use(const ChestCollection* collection) {
    const ChestCollection* previous = current;
    current = collection;
    return previous;
}
