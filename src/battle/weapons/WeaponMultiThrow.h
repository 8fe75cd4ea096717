#pragma once
// The spread launcher: one attack event throws `amount` coins at random angles within 20
// degrees of `degree` and random forces within 20 percent of `speed`.
#include "battle/weapons/WeaponThrow.h"

class WeaponMultiThrow : public WeaponThrow {
public:
    void OnAttackStart() override;
    void Load(const nlohmann::json& values) override;

    int amount = 1;
};
