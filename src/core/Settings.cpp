/*
 * Loads the settings document on first use and keeps it in one function-local static that lookups
 * and the overlay share. SettingText walks the document along a slash-separated path.
 * UseSettingsOverlay reads a second file, merges it over the document and stores the result in the
 * same static, so later lookups see the merged values while strings returned earlier keep the old
 * ones.
 */
#include "core/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Templates.h"
#include "engine/util/JsonDepth.h"
#include "engine/util/Log.h"

namespace {

// The lambda runs once, on the first call. A failed load leaves an empty object, so later lookups
// report a missing key.
nlohmann::json& Loaded() {
    static nlohmann::json settings = [] {
        bool ok = false;
        auto j = eng::LoadContentJson("settings.json", &ok);
        if (!ok || !j.is_object()) {
            eng::Log::Error("settings.json is missing or not an object");
            return nlohmann::json::object();
        }
        return j;
    }();
    return settings;
}

}  // namespace

const nlohmann::json& GameSettings() { return Loaded(); }

std::string SettingText(std::string_view path) {
    const nlohmann::json* node = &GameSettings();
    size_t start = 0;
    // For "a/b" the first pass takes "a" and sets start to 2; the second takes "b", finds no slash
    // and stops.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string key(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (!node->is_object() || !node->contains(key)) {
            eng::Log::Error(fmt::format("setting \"{}\" is missing", path));
            return {};
        }
        node = &(*node)[key];
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Text comes back without quotes; another kind of value comes back as its JSON text, so the
    // number 5 gives "5".
    return node->is_string() ? node->get<std::string>() : node->dump();
}

namespace settings_overlay {

std::optional<nlohmann::json> Read(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("the file cannot be read");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    // Laying the file over the settings walks it level by level.
    if (eng::JsonNestsDeeperThan(text))
        return fail(fmt::format("the file nests deeper than {} levels", eng::kMaxJsonDepth));
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // turns into a reason.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("the file is not JSON");
    if (!j.is_object()) return fail("the file is not one JSON object");
    return j;
}

// A key on both sides recurses: {"a": {"x": 1, "y": 2}} under {"a": {"x": 5}} gives {"a": {"x": 5,
// "y": 2}}. A null in the overlay replaces the value; it does not remove the key.
nlohmann::json Apply(nlohmann::json base, const nlohmann::json& overlay) {
    if (!base.is_object() || !overlay.is_object()) return overlay;
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        auto at = base.find(it.key());
        base[it.key()] = at == base.end() ? it.value() : Apply(std::move(*at), it.value());
    }
    return base;
}

}  // namespace settings_overlay

bool UseSettingsOverlay(const std::string& path) {
    std::string why;
    auto overlay = settings_overlay::Read(path, &why);
    if (!overlay) {
        eng::Log::Error(fmt::format("The settings file \"{}\" was not used: {}; the shipped settings stay", path, why));
        return false;
    }
    nlohmann::json& settings = Loaded();
    // The result goes back into the same object, so a held GameSettings reference sees the merged
    // contents, but a reference to a nested value must not be kept across this call.
    settings = settings_overlay::Apply(std::move(settings), *overlay);
    eng::Log::Info(fmt::format("The settings file \"{}\" was laid over the shipped settings", path));
    return true;
}
