/*
 * Reuses spawned objects through lists keyed by object name. ReturnItem deactivates an object and
 * stores it under its name; GetItem hands out the longest stored live one, or clones the template
 * when none is left.
 */
#include "core/InstancePool.h"

#include <algorithm>

#include "engine/scene/Templates.h"

eng::GameObject* InstancePool::GetItem(eng::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    auto it = itemList.find(templateObject->name());
    if (it != itemList.end()) {
        auto& list = it->second;
        // Stored objects destroyed by someone else are passed over.
        while (!list.empty()) {
            eng::GameObject* item = list.front().get();
            list.erase(list.begin());
            if (!item || item->destroyed()) continue;
            // Only activation is restored: position, rotation and parent stay as they were in the
            // pool, so the caller has to place the object.
            item->SetActive(true);
            return item;
        }
    }
    eng::GameObject* copy = eng::Templates::Clone(world(), *templateObject);
    if (!copy) return nullptr;
    copy->SetPosition(templateObject->position());
    copy->SetRotation(templateObject->rotation());
    // The name is the pool key, so an object renamed while in use would return to a different
    // list.
    copy->SetName(templateObject->name());
    copy->SetActive(true);
    return copy;
}

void InstancePool::ReturnItem(eng::GameObject* item) {
    if (!item || item->destroyed()) return;
    auto& list = itemList[item->name()];
    // A second return of the same object would later hand it to two users at once.
    if (std::any_of(list.begin(), list.end(), [item](const auto& w) { return w.get() == item; })) return;
    item->SetActive(false);
    item->SetParent(&gameObject());
    list.emplace_back(item);
}

int InstancePool::StoredCount(const std::string& name) const {
    auto it = itemList.find(name);
    if (it == itemList.end()) return 0;
    // Counts live references only, as destroyed objects can remain in the list until GetItem
    // passes them.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& w) { return bool(w); }));
}
