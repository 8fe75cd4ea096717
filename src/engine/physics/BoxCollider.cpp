/*
 * Reads the shared collider values, then a box size whose negative sides become 0; a missing or
 * short entry changes nothing.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace eng {

void BoxCollider::Load(const nlohmann::json& values) {
    Collider::Load(values);
    if (auto it = values.find("size"); it != values.end() && it->is_array() && it->size() >= 2)
        size = {std::max(0.0f, (*it)[0].get<float>()), std::max(0.0f, (*it)[1].get<float>())};
}

}  // namespace eng
