/*
 * Looks up label sizes by kind in a JSON table that is parsed on first use and kept for the rest
 * of the run. Both lookups go through one shared function, so whichever comes first does the
 * reading.
 */
#include "engine/ui/TextKinds.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"

namespace eng {
namespace {

// The table of the content folder in use, read once per folder.
const std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, std::map<std::string, int, std::less<>>> byFolder;
    const std::string path = ContentPath(TextKinds::kFile);
    auto it = byFolder.find(path);
    if (it != byFolder.end()) return it->second;
    // The entry is made before the file is read, so a missing or malformed file leaves an empty
    // table that is kept, not retried. Map nodes stay put, so the returned reference survives
    // later insertions.
    std::map<std::string, int, std::less<>>& kinds = byFolder[path];
    bool ok = false;
    const nlohmann::json doc = LoadContentJson(TextKinds::kFile, &ok);
    if (ok && doc.is_object())
        if (auto k = doc.find("kinds"); k != doc.end() && k->is_object())
            for (auto e = k->begin(); e != k->end(); ++e)
                if (e->is_object() && e->contains("size") && (*e)["size"].is_number_integer())
                    kinds[e.key()] = (*e)["size"].get<int>();
    return kinds;
}

}  // namespace

std::optional<int> TextKinds::Size(std::string_view kind) {
    const auto& kinds = Table();
    if (auto it = kinds.find(kind); it != kinds.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> TextKinds::Names() {
    std::vector<std::string> out;
    for (const auto& [name, size] : Table()) out.push_back(name);
    return out;
}

}  // namespace eng
