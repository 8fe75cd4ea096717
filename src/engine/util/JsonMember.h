#pragma once
// A member of a JSON object read in place. json::value(key, fallback) answers the same, but
// copies the whole member (a clip's tracks, a list of clips) before the caller reads it.
#include <nlohmann/json.hpp>

#include <string_view>

namespace eng {

// The member, or `absent` when j has none (or is no object).
inline const nlohmann::json& JsonMemberOr(const nlohmann::json& j, std::string_view key, const nlohmann::json& absent) {
    if (!j.is_object()) return absent;
    auto it = j.find(key);
    return it == j.end() ? absent : *it;
}

// The member, or null when j has none (or is no object).
inline const nlohmann::json& JsonMember(const nlohmann::json& j, std::string_view key) {
    static const nlohmann::json none;
    return JsonMemberOr(j, key, none);
}

// The member, or an empty list when j has none.
inline const nlohmann::json& JsonListMember(const nlohmann::json& j, std::string_view key) {
    static const nlohmann::json empty = nlohmann::json::array();
    return JsonMemberOr(j, key, empty);
}

// The member, or an empty object when j has none.
inline const nlohmann::json& JsonObjectMember(const nlohmann::json& j, std::string_view key) {
    static const nlohmann::json empty = nlohmann::json::object();
    return JsonMemberOr(j, key, empty);
}

}  // namespace eng
