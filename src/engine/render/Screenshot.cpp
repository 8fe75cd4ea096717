/*
 * Passes the save on to the media module; without one, Save returns false.
 */
#include "engine/render/Screenshot.h"

#include "engine/modules/Modules.h"

namespace eng {

bool Screenshot::Save(const World& world, const std::string& path) {
    const MediaModule* media = Media();
    return media && media->saveScreenshot(world, path);
}

}  // namespace eng
