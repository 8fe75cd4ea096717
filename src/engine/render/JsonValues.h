#pragma once
// Strict readers for render component values in templates: a missing or mistyped key keeps the
// fallback instead of throwing, so one bad value never stops a screen from loading.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/util/Math.h"

namespace eng {

float JsonFloat(const nlohmann::json& j, std::string_view key, float fallback);
int JsonInt(const nlohmann::json& j, std::string_view key, int fallback);
bool JsonBool(const nlohmann::json& j, std::string_view key, bool fallback);
std::string JsonString(const nlohmann::json& j, std::string_view key, std::string fallback);
// [r, g, b] or [r, g, b, a], components 0..1.
Color JsonColor(const nlohmann::json& j, std::string_view key, Color fallback);
// [x, y]
Vec2 JsonVec2(const nlohmann::json& j, std::string_view key, Vec2 fallback);

}  // namespace eng
