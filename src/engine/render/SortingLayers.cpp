/*
 * Turns a sorting layer's name into its place in the content list, which is read on the first
 * lookup and kept for the rest of the run.
 */
#include "engine/render/SortingLayers.h"

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        bool ok = false;
        auto j = LoadContentJson("sorting_layers.json", &ok);
        if (ok && j.is_array())
            for (auto& n : j)
                if (n.is_string()) out.push_back(n.get<std::string>());
        // A missing file, or one without any strings, still leaves one layer, so index 0 is valid
        // for every lookup.
        if (out.empty()) out.push_back("Default");
        return out;
    }();
    return names;
}

int Find(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    if (int i = Find(name); i >= 0) return i;
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(name)).second)
        Log::Warning(fmt::format("unknown sorting layer \"{}\": drawn as Default", name));
    // A list without "Default" falls back to its first layer: Find gives -1 and max(-1, 0) is 0.
    return std::max(Find("Default"), 0);
}

}  // namespace eng
