/*
 * Throws a burst of coins on one attack event, each with its own angle and force; any other
 * WeaponType launches nothing.
 */
#include "battle/weapons/WeaponMultiThrow.h"

#include <nlohmann/json.hpp>

#include "battle/weapons/ThrowObject.h"
#include "engine/scene/World.h"

void WeaponMultiThrow::Load(const nlohmann::json& values) {
    WeaponThrow::Load(values);
    amount = values.value("amount", 1);
}

void WeaponMultiThrow::OnAttackStart() {
    if (WeaponType != WeaponThrowType::coin) return;
    eng::Random& random = world().matchRandom();
    for (int i = 0; i < amount; ++i) {
        ThrowObject* p = TakeProjectile();
        // A failed take ends the burst; coins already thrown keep flying.
        if (!p) return;
        // With degree 45 and speed 10, angles span 25 to 65 and forces 8 to 12.
        const float angle = random.Range(degree - 20.0f, degree + 20.0f);
        const float force = random.Range(speed * 0.8f, speed * 1.2f);
        p->Throw(player(), LaunchDirection(angle) * force, impactType, impactPower);
    }
}
