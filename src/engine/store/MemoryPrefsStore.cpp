/*
 * Keeps the preferences in a map whose values are either an int or a string, so each read checks
 * the kind held before taking it. Writes and deletes change the map directly and report success.
 * Nothing reaches a file, so the values go when the store does.
 */
#include "engine/store/MemoryPrefsStore.h"

#include <string>

namespace eng {

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

StringRead MemoryPrefsStore::ReadString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const auto* text = std::get_if<std::string>(&it->second)) return {StringRead::Status::Found, *text};
    // Only int is left once the string check has failed, so this get cannot throw. A stored 7 is
    // returned as "7" with OtherKind.
    return {StringRead::Status::OtherKind, std::to_string(std::get<int>(it->second))};
}

bool MemoryPrefsStore::SetInt(std::string_view key, int value) {
    // Replaces the kind as well as the value: a key that held a string holds an int afterwards.
    values_.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemoryPrefsStore::SetStrings(std::span<const StringEntry> entries) {
    // Entries apply in order, so the last of a repeated key wins.
    for (const auto& [key, value] : entries) SetString(key, value);
    return true;
}

bool MemoryPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    return true;
}

bool MemoryPrefsStore::DeleteAll() {
    values_.clear();
    return true;
}

}  // namespace eng
