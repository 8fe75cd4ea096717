/*
 * Registers the weapon, thrown object and explosion components so that templates can create them
 * by type name.
 */
#include "battle/WeaponTypes.h"

#include "battle/ThrowObject.h"
#include "battle/Weapon.h"
#include "battle/WeaponCollider.h"
#include "battle/WeaponExplosion.h"
#include "battle/WeaponExplosionTrigger.h"
#include "battle/WeaponManager.h"
#include "battle/WeaponMultiThrow.h"
#include "battle/WeaponSound.h"
#include "battle/WeaponThrow.h"
#include "engine/scene/Templates.h"

// Each class is registered on its own, including the plain Weapon beside its more specific kinds.
// A template chooses between them by the string alone, so two classes must not share one.
void WeaponTypes::Register() {
    using eng::ComponentRegistry;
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
