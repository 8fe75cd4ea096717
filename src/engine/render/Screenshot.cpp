#include "engine/render/Screenshot.h"

#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace eng {

bool Screenshot::Save(const World& world, const std::string& path) {
    auto renderer = SdlRenderer::CreateSoftware(Screen::width(), Screen::height());
    if (!renderer) return false;
    SceneDrawer::Draw(world, *renderer);
    return renderer->SavePng(path);
}

}  // namespace eng
