#include "engine/scene/Templates.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}

// A parsed content file and the file it came from: its full path (so another content folder is
// another entry) and its size and modification time (so a file edited in place is read again).
struct ParsedFile {
    std::int64_t size = -1;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;
    std::shared_ptr<nlohmann::json> doc;
};

std::unordered_map<std::string, ParsedFile>& Cache() {
    static std::unordered_map<std::string, ParsedFile> c;
    return c;
}

// Documents replaced in the cache stay alive: callers of Templates::Find hold plain pointers.
std::vector<std::shared_ptr<nlohmann::json>>& Retired() {
    static std::vector<std::shared_ptr<nlohmann::json>> r;
    return r;
}

// content/<relative> parsed once per process while the file keeps its size and time; null,
// without a log line, when it is missing or not JSON (LoadContentJson logs bad JSON).
std::shared_ptr<nlohmann::json> ParsedTemplateFile(const std::string& relative) {
    const std::string full = ContentPath(relative);
    struct stat st {};
    if (::stat(full.c_str(), &st) != 0) return nullptr;
    ParsedFile& entry = Cache()[full];
    if (entry.doc && entry.size == st.st_size && entry.mtimeSec == st.st_mtim.tv_sec &&
        entry.mtimeNsec == st.st_mtim.tv_nsec)
        return entry.doc;
    bool ok = false;
    auto j = LoadContentJson(relative, &ok);
    if (!ok) return nullptr;
    if (entry.doc) Retired().push_back(std::move(entry.doc));
    entry = {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, std::make_shared<nlohmann::json>(std::move(j))};
    return entry.doc;
}

Vec3 ReadVec3(const nlohmann::json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

using Doc = std::shared_ptr<const nlohmann::json>;

std::shared_ptr<nlohmann::json> CachedTemplate(std::string_view path);
void Build(World& world, const nlohmann::json& node, const Doc& doc, GameObject* parent, GameObject*& out);

void ApplyNode(World& world, const nlohmann::json& node, const Doc& doc, GameObject& g) {
    if (auto it = node.find("name"); it != node.end()) g.SetName(it->get<std::string>());
    if (auto it = node.find("tag"); it != node.end()) g.SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end())
        g.SetLayer(it->is_number() ? it->get<int>() : Templates::LayerFromName(it->get<std::string>()));
    if (auto it = node.find("position"); it != node.end()) g.SetLocalPosition(ReadVec3(*it, g.localPosition()));
    if (auto it = node.find("scale"); it != node.end()) g.SetLocalScale(ReadVec3(*it, g.localScale()));
    if (auto it = node.find("rotation"); it != node.end()) g.SetLocalRotation(it->get<float>());
    if (auto it = node.find("components"); it != node.end()) {
        for (const auto& cj : *it) {
            const std::string type = cj.value("type", "");
            auto c = ComponentRegistry::Create(type);
            if (!c) {
                Log::Error(fmt::format("template object {}: unknown component type \"{}\"", g.name(), type));
                continue;
            }
            Component* raw = g.AddComponent(std::move(c));
            raw->Load(cj);
            if (cj.contains("enabled")) raw->SetEnabled(cj["enabled"].get<bool>());
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        for (const auto& child : *it) {
            GameObject* made = nullptr;
            Build(world, child, doc, &g, made);
        }
    }
    if (auto it = node.find("active"); it != node.end()) g.SetActive(it->get<bool>());
}

void Build(World& world, const nlohmann::json& node, const Doc& doc, GameObject* parent, GameObject*& out) {
    if (auto it = node.find("template"); it != node.end()) {
        auto base = CachedTemplate(it->get<std::string>());
        if (!base) return;
        Build(world, *base, base, parent, out);
        if (!out) return;
        ApplyNode(world, node, doc, *out);  // the other keys override the template's root
    } else {
        out = world.CreateObject(node.value("name", "GameObject"), parent);
        ApplyNode(world, node, doc, *out);
    }
    // Every object remembers its node, so any of them can be cloned (pools copy screen objects).
    out->SetTemplateSource(Doc(doc, &node));
}

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        bool ok = false;
        auto j = LoadContentJson("layers.json", &ok);
        if (ok && j.is_array())
            for (auto& n : j) names.push_back(n.get<std::string>());
        if (names.empty()) names.push_back("Default");
    }
    return names;
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, Factory factory) { Factories()[std::move(typeName)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Factories().find(typeName) != Factories().end(); }

std::string ContentPath(std::string_view relative) {
    const char* env = std::getenv("TOBREL_CONTENT_DIR");
    std::string base = env && *env ? env : TOBREL_CONTENT_DIR;
    return base + "/" + std::string(relative);
}

nlohmann::json LoadContentJson(std::string_view relative, bool* ok) {
    if (ok) *ok = false;
    std::ifstream in(ContentPath(relative));
    if (!in) return nullptr;
    auto j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (j.is_discarded()) {
        Log::Error(fmt::format("content file {} is not valid JSON", relative));
        return nullptr;
    }
    if (ok) *ok = true;
    return j;
}

namespace {

std::shared_ptr<nlohmann::json> CachedTemplate(std::string_view path) {
    std::string key(path);
    if (auto cached = ParsedTemplateFile("templates/" + key + ".json")) return cached;
    Log::Error(fmt::format("template \"{}\" not found", key));
    return nullptr;
}

}  // namespace

const nlohmann::json* Templates::Find(std::string_view path) { return CachedTemplate(path).get(); }

GameObject* Templates::InstantiateJson(World& world, const nlohmann::json& node, GameObject* parent) {
    return InstantiateDoc(world, std::make_shared<const nlohmann::json>(node), parent);
}

GameObject* Templates::InstantiateJson(World& world, nlohmann::json&& node, GameObject* parent) {
    return InstantiateDoc(world, std::make_shared<const nlohmann::json>(std::move(node)), parent);
}

GameObject* Templates::InstantiateDoc(World& world, const std::shared_ptr<const nlohmann::json>& doc,
                                      GameObject* parent) {
    GameObject* out = nullptr;
    world.BeginBuild();
    try {
        Build(world, *doc, doc, parent, out);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(fmt::format("template has a bad value: {}", e.what()));
    }
    world.EndBuild(out);
    return out;
}

GameObject* Templates::Instantiate(World& world, std::string_view path, GameObject* parent) {
    // Built straight from the parsed file, which nobody writes to: no copy per instance.
    Doc doc = CachedTemplate(path);
    if (!doc) return nullptr;
    return InstantiateDoc(world, doc, parent);
}

GameObject* Templates::Clone(World& world, const GameObject& original, GameObject* parent) {
    auto source = original.templateSource();
    if (!source) {
        Log::Error(fmt::format("Clone: {} was not made from a template", original.name()));
        return nullptr;
    }
    GameObject* copy = InstantiateDoc(world, source, parent);
    if (copy) copy->SetName(original.name());
    return copy;
}

std::vector<std::string> Templates::ScreenNames() {
    std::vector<std::string> names;
    bool ok = false;
    auto j = LoadContentJson("screens/screens.json", &ok);
    if (ok && j.is_array())
        for (auto& n : j) names.push_back(n.get<std::string>());
    return names;
}

bool Templates::InstantiateScreen(World& world, std::string_view name) {
    bool ok = false;
    auto j = LoadContentJson("screens/" + std::string(name) + ".json", &ok);
    if (!ok) {
        Log::Error(fmt::format("screen \"{}\" not found", name));
        return false;
    }
    if (!j.is_array()) j = nlohmann::json::array({j});
    for (auto& node : j) InstantiateJson(world, std::move(node));
    return true;
}

int Templates::LayerFromName(std::string_view name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Templates::LayerName(int layer) {
    auto& names = LayerNames();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[static_cast<size_t>(layer)] : "";
}

}  // namespace eng
