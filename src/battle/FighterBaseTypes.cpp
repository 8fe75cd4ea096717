/*
 * Registers the components a fighter is built from, together with the effect types, under the
 * names used in template data.
 */
#include "battle/FighterBaseTypes.h"

#include "battle/Character.h"
#include "battle/Effect.h"
#include "battle/EffectManager.h"
#include "battle/ModelTrail.h"
#include "battle/NinjaAnimation.h"
#include "battle/NinjaList.h"
#include "battle/NinjaProperty.h"
#include "battle/NinjaSound.h"
#include "engine/scene/Templates.h"

// Each string stands apart from its class: a C++ rename can leave it as it is, and existing
// templates keep finding the type.
void FighterBaseTypes::Register() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<Character>("Character");
    ComponentRegistry::Register<NinjaAnimation>("NinjaAnimation");
    ComponentRegistry::Register<NinjaProperty>("NinjaProperty");
    ComponentRegistry::Register<NinjaSound>("NinjaSound");
    ComponentRegistry::Register<ModelTrail>("ModelTrail");
    ComponentRegistry::Register<NinjaList>("NinjaList");
    ComponentRegistry::Register<EffectManager>("EffectManager");
    ComponentRegistry::Register<Effect>("Effect");
}
