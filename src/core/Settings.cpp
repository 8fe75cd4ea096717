#include "core/Settings.h"

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

const nlohmann::json& GameSettings() {
    static const nlohmann::json settings = [] {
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

std::string SettingText(std::string_view path) {
    const nlohmann::json* node = &GameSettings();
    size_t start = 0;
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
    return node->is_string() ? node->get<std::string>() : node->dump();
}
