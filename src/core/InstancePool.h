#pragma once
// Spawned objects kept for reuse, by object name. GetItem hands out a stored object of the
// template's name, or a fresh copy named exactly like the template; ReturnItem hides the
// object under the pool and stores it. Templates of the same name share one list.
#include <map>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class InstancePool : public SceneSingleton<InstancePool> {
public:
    eng::GameObject* GetItem(eng::GameObject* templateObject);
    void ReturnItem(eng::GameObject* item);
    int StoredCount(const std::string& name) const;

private:
    std::map<std::string, std::vector<eng::WeakRef<eng::GameObject>>> itemList;
};
