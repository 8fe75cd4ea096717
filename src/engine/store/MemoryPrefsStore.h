#pragma once
// Preferences held in memory only: what tests run on, and the stand-in when no file can be kept.
#include <map>
#include <string>
#include <variant>

#include "engine/store/PrefsStore.h"

namespace eng {

class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    StringRead ReadString(std::string_view key) const override;
    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetStrings(std::span<const StringEntry> entries) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    size_t size() const { return values_.size(); }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace eng
