/*
 * Stores layer collisions as one 32-bit mask per layer, where a set bit means the two layers
 * touch. Set writes both layers' masks, so Collide gives the same answer in either order and needs
 * to read only one.
 */
#include "engine/physics/LayerMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace eng {
namespace {
bool InRange(int layer) { return layer >= 0 && layer < LayerMatrix::kLayers; }
}  // namespace

void LayerMatrix::Load(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    auto it = settings.find("ignore");
    if (it == settings.end() || !it->is_array()) return;
    for (const auto& pair : *it) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            Log::Warning("physics: an ignored layer pair must be two layer names");
            continue;
        }
        const int a = Templates::LayerFromName(pair[0].get<std::string>());
        const int b = Templates::LayerFromName(pair[1].get<std::string>());
        if (!InRange(a) || !InRange(b)) {
            Log::Warning(fmt::format("physics: unknown layer in pair {}", pair.dump()));
            continue;
        }
        Set(a, b, false);
    }
}

bool LayerMatrix::Collide(int a, int b) const {
    // An unknown layer touches everything, in agreement with MaskOf and InMask.
    if (!InRange(a) || !InRange(b)) return true;
    return (masks_[static_cast<size_t>(a)] >> b) & 1u;
}

// Set(3, 5, false) clears bit 5 in mask 3 and bit 3 in mask 5. A layer out of range changes
// nothing.
void LayerMatrix::Set(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return;
    auto set = [collide](uint32_t& mask, int bit) {
        if (collide) mask |= 1u << bit;
        else mask &= ~(1u << bit);
    };
    set(masks_[static_cast<size_t>(a)], b);
    set(masks_[static_cast<size_t>(b)], a);
}

}  // namespace eng
