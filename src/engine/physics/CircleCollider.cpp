/*
 * Reads the shared collider values, then a radius, raising a negative one to 0.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace eng {

void CircleCollider::Load(const nlohmann::json& values) {
    Collider::Load(values);
    radius = std::max(0.0f, values.value("radius", radius));
}

}  // namespace eng
