/*
 * Ties the name "Animation" to its component type in the registry.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Templates.h"

namespace eng {

void RegisterAnimComponents() { ComponentRegistry::Register<Animation>("Animation"); }

}  // namespace eng
