/*
 * Turns a skill's JSON lists into vectors and looks levels up in them. The templates EntryOf and
 * Read hold the rules once for both float and int lists.
 */
#include "battle/skills/SkillLevelValue.h"

#include <nlohmann/json.hpp>

#include "engine/util/Log.h"

namespace {

template <class T>
T EntryOf(const std::vector<T>& list, int lv) {
    // Given 10, 20, 30, level 2 yields 20, while levels 0 and 4 both yield 10.
    if (list.empty()) return T{};
    const bool inList = lv >= 1 && lv <= static_cast<int>(list.size());
    return list[inList ? static_cast<size_t>(lv - 1) : 0];
}

template <class T>
std::vector<T> Read(const nlohmann::json& values, const char* key, const std::string& owner) {
    std::vector<T> out;
    auto it = values.find(key);
    if (it != values.end() && it->is_array())
        for (const auto& v : *it) {
            // One bad element discards the whole list; skipping it alone would shift later entries
            // to the wrong level.
            if (!v.is_number()) {
                out.clear();
                break;
            }
            out.push_back(v.get<T>());
        }
    if (out.empty()) eng::Log::Error(owner + ": empty or bad " + key);
    return out;
}

}  // namespace

float SkillLevelValue::Entry(const std::vector<float>& list, int lv) { return EntryOf(list, lv); }

int SkillLevelValue::Entry(const std::vector<int>& list, int lv) { return EntryOf(list, lv); }

float SkillLevelValue::Percent(float base, const std::vector<float>& list, int lv) {
    // A base of 10 with an entry of 150 gives 15; an empty list gives 0.
    return base * Entry(list, lv) * 0.01f;
}

std::vector<float> SkillLevelValue::ReadList(const nlohmann::json& values, const char* key,
                                             const std::string& owner) {
    return Read<float>(values, key, owner);
}

std::vector<int> SkillLevelValue::ReadIntList(const nlohmann::json& values, const char* key,
                                              const std::string& owner) {
    return Read<int>(values, key, owner);
}
