/*
 * Ties each component class to the type name that template data uses for it, in the engine's
 * component registry.
 */
#include "battle/fighter/FighterBaseTypes.h"

#include "battle/fighter/Character.h"
#include "battle/effects/Effect.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/ModelTrail.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "battle/fighter/NinjaProperty.h"
#include "battle/fighter/NinjaSound.h"
#include "engine/scene/Templates.h"

void FighterBaseTypes::Register() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<Character>("Character");
    ComponentRegistry::Register<NinjaAnimation>("NinjaAnimation");
    // PropertyValues in NinjaList.cpp compares component types with this same string, so the two
    // must change together, or GetNinjaHP finds no values and returns 0.
    ComponentRegistry::Register<NinjaProperty>("NinjaProperty");
    ComponentRegistry::Register<NinjaSound>("NinjaSound");
    ComponentRegistry::Register<ModelTrail>("ModelTrail");
    ComponentRegistry::Register<NinjaList>("NinjaList");
    ComponentRegistry::Register<EffectManager>("EffectManager");
    ComponentRegistry::Register<Effect>("Effect");
}
