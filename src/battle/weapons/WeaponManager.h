#pragma once
// The registry of weapon templates by weapon number. Each fighter makes its own copy.
#include <map>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"

class WeaponManager : public SceneSingleton<WeaponManager> {
public:
    // A new copy of the registered template (the caller owns it), or null when not registered.
    eng::GameObject* CreateWeapon(int weaponNo);

    void Load(const nlohmann::json& values) override;
    void OnCreate() override;

    std::vector<std::string> WeaponList;  // weapon template paths, in order

private:
    void Register(const std::string& path);
    std::map<int, std::string> weaponDic;
};
