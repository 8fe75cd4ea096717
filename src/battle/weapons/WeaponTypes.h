#pragma once
// Registers the weapon, projectile and explosion components under their template type names.
class WeaponTypes {
public:
    static void Register();
};
