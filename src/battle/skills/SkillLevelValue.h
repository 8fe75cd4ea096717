#pragma once
// The per-level values of the skills: entry lv - 1 of a list is level lv, and a level outside
// 1..length counts as level 1 (not as the last level). Damage, reduce and power lists are
// percentages of a default value.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class SkillLevelValue {
public:
    // The list's entry for lv; 0 for an empty list.
    static float Entry(const std::vector<float>& list, int lv);
    static int Entry(const std::vector<int>& list, int lv);
    // base x entry x 0.01, in single precision and in that order.
    static float Percent(float base, const std::vector<float>& list, int lv);

    // A list of numbers under key; anything else reads as empty, and an empty list is logged
    // with the owner's name (every list is expected to hold at least one entry).
    static std::vector<float> ReadList(const nlohmann::json& values, const char* key, const std::string& owner);
    static std::vector<int> ReadIntList(const nlohmann::json& values, const char* key, const std::string& owner);
};
