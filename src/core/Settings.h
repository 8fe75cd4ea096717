#pragma once
// The game's settings (content/settings.json): server addresses, cipher keys, identifiers.
// Settings are content, never code; their shipped values are the same on every install. A
// settings file of the player's own (`tobrel --settings FILE`) may be laid over them, to point
// the game at other servers: only the keys it holds are replaced.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The whole settings document, loaded once (with the overlay, when one was laid over it).
const nlohmann::json& GameSettings();
// A text setting by a "section/key" path; empty, with a log line, when it is missing.
std::string SettingText(std::string_view path);

namespace settings_overlay {
// The JSON object of an overlay file; none, with the reason, when the file cannot be read or is
// not one JSON object.
std::optional<nlohmann::json> Read(const std::string& path, std::string* error);
// `base` with `overlay` laid over it: an object over an object merges key by key, anything else
// (a text, a number, a list) replaces the value it falls on.
nlohmann::json Apply(nlohmann::json base, const nlohmann::json& overlay);
}  // namespace settings_overlay

// Lays the overlay file over the game's settings. False, with an error line naming the file and
// the reason, when it cannot be used: the settings stay as shipped.
bool UseSettingsOverlay(const std::string& path);
