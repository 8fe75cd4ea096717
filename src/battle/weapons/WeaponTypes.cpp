/*
 * Binds each weapon, projectile and explosion class to the type name that templates use for it.
 */
#include "battle/weapons/WeaponTypes.h"

#include "battle/weapons/ThrowObject.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponExplosion.h"
#include "battle/weapons/WeaponExplosionTrigger.h"
#include "battle/weapons/WeaponManager.h"
#include "battle/weapons/WeaponMultiThrow.h"
#include "battle/weapons/WeaponSound.h"
#include "battle/weapons/WeaponThrow.h"
#include "engine/scene/Templates.h"

void WeaponTypes::Register() {
    using eng::ComponentRegistry;
    // WeaponManager compares the names Weapon, WeaponThrow and WeaponMultiThrow as plain text when
    // it looks for a template's number. Renaming one of them, or adding another weapon class,
    // needs the same change there, or its templates are refused.
    ComponentRegistry::Register<Weapon>("Weapon");
    ComponentRegistry::Register<WeaponThrow>("WeaponThrow");
    ComponentRegistry::Register<WeaponMultiThrow>("WeaponMultiThrow");
    ComponentRegistry::Register<WeaponCollider>("WeaponCollider");
    ComponentRegistry::Register<WeaponSound>("WeaponSound");
    ComponentRegistry::Register<WeaponManager>("WeaponManager");
    ComponentRegistry::Register<ThrowObject>("ThrowObject");
    ComponentRegistry::Register<WeaponExplosionTrigger>("WeaponExplosionTrigger");
    ComponentRegistry::Register<WeaponExplosion>("WeaponExplosion");
}
