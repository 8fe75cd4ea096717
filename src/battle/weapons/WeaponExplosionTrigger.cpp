/*
 * Spawns the explosion template at a given point and arms it for the thrower; an empty template
 * name or a failed instantiation does nothing.
 */
#include "battle/weapons/WeaponExplosionTrigger.h"

#include <nlohmann/json.hpp>

#include "battle/weapons/WeaponExplosion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

void WeaponExplosionTrigger::Load(const nlohmann::json& values) {
    explosionItem = values.value("explosionItem", std::string());
}

void WeaponExplosionTrigger::Explosion(Character* player, eng::Vec3 pos) {
    if (explosionItem.empty()) return;
    eng::GameObject* item = eng::Templates::Instantiate(world(), explosionItem);
    if (!item) return;
    // Placed before SetPlayer enables the trigger volume, so that hits are looked for at pos.
    item->SetPosition(pos);
    if (auto* explosion = item->GetComponent<WeaponExplosion>()) explosion->SetPlayer(player);
    else eng::Log::Error("explosion " + explosionItem + " has no WeaponExplosion");
}
