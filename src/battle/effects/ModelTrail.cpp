/*
 * Records the model's position on each late update and drops points older than `time`.
 */
#include "battle/effects/ModelTrail.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {
eng::Color ReadColor(const nlohmann::json& j, eng::Color fallback) {
    // Fewer than three entries keep the fallback. Otherwise a missing or non-numeric channel
    // becomes 1, so [0.2, 0.4, 1.5] reads as (0.2, 0.4, 1, 1).
    if (!j.is_array() || j.size() < 3) return fallback;
    auto at = [&](size_t i, float f) { return i < j.size() && j[i].is_number() ? eng::Clamp01(j[i].get<float>()) : f; };
    return {at(0, 1), at(1, 1), at(2, 1), at(3, 1)};
}
}  // namespace

void ModelTrail::Load(const nlohmann::json& values) {
    time = std::max(0.0f, values.value("time", time));
    if (auto it = values.find("startColor"); it != values.end()) startColor = ReadColor(*it, startColor);
    if (auto it = values.find("endColor"); it != values.end()) endColor = ReadColor(*it, endColor);
}

void ModelTrail::LateUpdate() {
    // Points are added in time order, so dropping can stop at the first one young enough.
    const double now = world().time().time();
    while (!points_.empty() && now - points_.front().at > time) points_.pop_front();
    points_.push_back({gameObject().position(), now});
}
