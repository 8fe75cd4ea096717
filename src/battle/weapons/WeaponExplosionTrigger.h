#pragma once
// Makes a projectile's explosion: a new copy (not pooled) of the explosion template.
#include <string>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

class Character;

class WeaponExplosionTrigger : public eng::Component {
public:
    void Explosion(Character* player, eng::Vec3 pos);
    void Load(const nlohmann::json& values) override;

    std::string explosionItem;  // the explosion template
};
