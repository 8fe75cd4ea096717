/*
 * Ties the names "Camera" and "SpriteRenderer" to their component types, for the registry to find.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"

namespace eng {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace eng
