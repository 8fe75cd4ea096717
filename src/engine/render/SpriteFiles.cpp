/*
 * Maps sprite names to picture files, pixel sizes and slice borders. A plain name has to pass
 * StaysInFolder before a path is built from it or its size is looked up. Border tables are parsed
 * on first use and held by path, so edits to a file already read are not seen.
 */
#include "engine/render/SpriteFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"
#include "engine/ui/SpriteSize.h"
#include "engine/util/Log.h"

namespace eng {

namespace {

// Two dots are refused anywhere, so "a..b" is no sprite name, but a slash further in is fine:
// "icons/star" is a picture in a subfolder.
bool StaysInFolder(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The error_code overload makes a failed lookup count as "no file" instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

using SliceTable = std::map<std::string, SliceBorder, std::less<>>;

// Read once per content folder: slices.json beside the pictures.
SliceTable ReadSlices(const std::string& path) {
    SliceTable table;
    std::ifstream in(path);
    // Having no slices.json is normal and gives no warning.
    if (!in) return table;
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
    // so ends in the warning below.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Warning(fmt::format("{} is not a JSON object of border lists", path));
        return table;
    }
    for (const auto& [name, v] : j.items()) {
        const bool fourNumbers = v.is_array() && v.size() == 4 &&
                                 std::all_of(v.begin(), v.end(), [](const auto& n) { return n.is_number() && n >= 0; });
        // A bad entry, such as [4, 4, 4] or [4, -1, 4, 4], loses only itself; the other sprites
        // keep their borders.
        if (!fourNumbers) {
            Log::Warning(fmt::format("{}: \"{}\" needs four borders [left, top, right, bottom] of 0 or more", path, name));
            continue;
        }
        table[name] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    return table;
}

}  // namespace

std::string SpriteFiles::PathOf(std::string_view name) {
    if (name.starts_with("file:")) {
        const std::string path(name.substr(5));
        const bool picture = path.ends_with(".png") || path.ends_with(".jpg");
        return !path.empty() && path.front() == '/' && picture && IsFile(path) ? path : std::string();
    }
    if (!StaysInFolder(name)) return {};
    const std::string base = ContentPath("sprites/" + std::string(name));
    for (const char* ext : {".png", ".svg"})
        if (IsFile(base + ext)) return base + ext;
    return {};
}

bool SpriteFiles::IsSvg(const std::string& path) { return path.size() > 4 && path.ends_with(".svg"); }

std::optional<Vec2> SpriteFiles::PixelSize(std::string_view name) {
    return StaysInFolder(name) ? SpriteNativeSize(name) : std::nullopt;  // cached by name
}

std::optional<SliceBorder> SpriteFiles::Slice(std::string_view name) {
    static std::map<std::string, SliceTable, std::less<>> byFolder;  // tests switch content folders
    const std::string path = ContentPath("sprites/slices.json");
    auto it = byFolder.find(path);
    // A missing or broken file is stored as an empty table, so it too is read, and warned about,
    // once per path.
    if (it == byFolder.end()) it = byFolder.emplace(path, ReadSlices(path)).first;
    if (auto s = it->second.find(name); s != it->second.end()) return s->second;
    return std::nullopt;
}

}  // namespace eng
