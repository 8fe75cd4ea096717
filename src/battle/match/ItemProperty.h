#pragma once
// A pick-up of the arena. The HP kind heals the fighter that touches it by 30 % of its full HP
// (either side may take it) while the match is being fought, shows the heal effect where it lay
// and goes back to the object pool.
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

class ItemProperty : public eng::Component {
public:
    static constexpr float kHealPercent = 30;

    std::string ItemType = "HP";

    // {"ItemType": "HP"}
    void Load(const nlohmann::json& values) override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    // The template makes it a trigger so fighters pass through it.
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Touched(eng::GameObject* other);
};
