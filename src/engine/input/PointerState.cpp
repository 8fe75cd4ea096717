/*
 * Finds the world's one pointer component in the singleton registry, or on the first call creates
 * it, keeps it across loads and registers it.
 */
#include "engine/input/PointerState.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

PointerState& PointerState::Of(World& world) {
    if (auto* c = world.RegisteredSingleton(typeid(PointerState))) return *static_cast<PointerState*>(c);
    GameObject* g = world.CreateObject("PointerState");
    world.KeepAcrossLoads(g);
    auto* p = g->AddComponent<PointerState>();
    world.RegisterSingleton(typeid(PointerState), p);
    return *p;
}

}  // namespace eng
