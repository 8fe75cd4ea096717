#pragma once
// The game's settings (content/settings.json): server addresses, cipher keys, identifiers.
// Settings are content, never code; their shipped values are the same on every install.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// The whole settings document, loaded once.
const nlohmann::json& GameSettings();
// A text setting by a "section/key" path; empty, with a log line, when it is missing.
std::string SettingText(std::string_view path);
