/*
 * Loads the tint and the pointer-hit flag, keeping the current value of each when its key is
 * absent.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace eng {

Color ReadColor(const nlohmann::json& values, const char* key, Color fallback) {
    auto it = values.find(key);
    if (it == values.end() || !it->is_array() || it->size() < 3) return fallback;
    // One non-number rejects the whole colour, alpha included; [1, 0, 0] passes and gets alpha 1.
    for (auto& v : *it)
        if (!v.is_number()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
            it->size() > 3 ? (*it)[3].get<float>() : 1.0f};
}

void Graphic::Load(const nlohmann::json& values) {
    color_ = ReadColor(values, "color", color_);
    raycastTarget = values.value("raycastTarget", raycastTarget);
}

}  // namespace eng
