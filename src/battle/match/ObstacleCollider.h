#pragma once
// A stage hazard: a fighter that touches it takes its damage, with no attacker and no
// knock-back. The fighter's own rules decide whether the hit counts.
#include "engine/scene/Component.h"

class ObstacleCollider : public eng::Component {
public:
    float damage = 10;

    // {"damage": 10}
    void Load(const nlohmann::json& values) override;
    void OnCollisionEnter(const eng::Collision& collision) override;
};
