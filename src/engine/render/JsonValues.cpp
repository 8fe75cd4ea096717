/*
 * Each reader looks its key up through Member, checks the JSON type and only then converts, so a
 * mismatch ends in the fallback and not in an exception from get.
 */
#include "engine/render/JsonValues.h"

namespace eng {
namespace {

// Null both for a missing key and for a j that is not an object.
const nlohmann::json* Member(const nlohmann::json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// May have filled part of out before it fails, so callers drop the buffer on false.
bool ReadNumbers(const nlohmann::json* v, float* out, size_t minCount, size_t maxCount) {
    if (!v || !v->is_array() || v->size() < minCount || v->size() > maxCount) return false;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) return false;
        out[i] = (*v)[i].get<float>();
    }
    return true;
}

}  // namespace

float JsonFloat(const nlohmann::json& j, std::string_view key, float fallback) {
    const auto* v = Member(j, key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

int JsonInt(const nlohmann::json& j, std::string_view key, int fallback) {
    const auto* v = Member(j, key);
    // A number written as 3.0 is a float to the parser and keeps the fallback.
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

bool JsonBool(const nlohmann::json& j, std::string_view key, bool fallback) {
    const auto* v = Member(j, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string JsonString(const nlohmann::json& j, std::string_view key, std::string fallback) {
    const auto* v = Member(j, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

Color JsonColor(const nlohmann::json& j, std::string_view key, Color fallback) {
    // Alpha starts at 1, not at the fallback's: [2, 0.5, 0] gives (1, 0.5, 0, 1) after clamping.
    float c[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
    if (!ReadNumbers(Member(j, key), c, 3, 4)) return fallback;
    return {Clamp01(c[0]), Clamp01(c[1]), Clamp01(c[2]), Clamp01(c[3])};
}

Vec2 JsonVec2(const nlohmann::json& j, std::string_view key, Vec2 fallback) {
    float v[2] = {};
    return ReadNumbers(Member(j, key), v, 2, 2) ? Vec2{v[0], v[1]} : fallback;
}

}  // namespace eng
