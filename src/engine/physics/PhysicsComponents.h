#pragma once
// Registers the body and the colliders by type name for templates and screens.
namespace eng {

void RegisterPhysicsComponents();

}  // namespace eng
