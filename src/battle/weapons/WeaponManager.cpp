/*
 * Maps weapon numbers to template paths and makes weapons from that map. Load fills WeaponList,
 * OnCreate registers each path in it, and CreateWeapon looks the number up. Load has to come
 * before OnCreate, because paths added to the list later are not registered.
 */
#include "battle/weapons/WeaponManager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"

namespace {
// The weapon number of a template: the weaponNo of its root's weapon component.
bool TemplateWeaponNo(const nlohmann::json& node, int& out) {
    auto comps = node.find("components");
    if (comps == node.end() || !comps->is_array()) return false;
    for (const auto& c : *comps) {
        const std::string type = c.value("type", "");
        // The first weapon component decides: if its weaponNo is absent or not an integer, the
        // template is rejected without looking at later components.
        if (type != "Weapon" && type != "WeaponThrow" && type != "WeaponMultiThrow") continue;
        auto no = c.find("weaponNo");
        if (no == c.end() || !no->is_number_integer()) return false;
        out = no->get<int>();
        return true;
    }
    return false;
}
}  // namespace

void WeaponManager::Load(const nlohmann::json& values) {
    WeaponList.clear();
    if (auto it = values.find("WeaponList"); it != values.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) WeaponList.push_back(p.get<std::string>());
}

void WeaponManager::OnCreate() {
    SceneSingleton<WeaponManager>::OnCreate();
    for (const std::string& path : WeaponList) Register(path);
}

void WeaponManager::Register(const std::string& path) {
    const nlohmann::json* node = eng::Templates::Find(path);
    int no = 0;
    if (!node || !TemplateWeaponNo(*node, no)) {
        eng::Log::Error("WeaponManager: " + path + " is not a weapon template");
        return;
    }
    // emplace keeps the earlier entry. If two paths both carry number 7, the one listed first
    // stays and the second is only logged.
    if (!weaponDic.emplace(no, path).second)
        eng::Log::Error(fmt::format("WeaponManager: weapon {} registered twice ({})", no, path));
}

eng::GameObject* WeaponManager::CreateWeapon(int weaponNo) {
    auto it = weaponDic.find(weaponNo);
    if (it == weaponDic.end()) return nullptr;
    return eng::Templates::Instantiate(world(), it->second);
}
