#include "engine/scene/Templates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateKept.h"
#include "engine/scene/World.h"
#include "engine/util/ContentPack.h"
#include "engine/util/Log.h"
#include "engine/util/WatchedStat.h"

namespace eng {
namespace {

// Looked up once for every component a template makes: hashed, and found by a view of the name.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

std::unordered_map<std::string, ComponentRegistry::Factory, NameHash, std::equal_to<>>& Factories() {
    static std::unordered_map<std::string, ComponentRegistry::Factory, NameHash, std::equal_to<>> f;
    return f;
}

// A file's size and modification time, as the parse cache tells an unchanged file by.
struct FileStamp {
    std::int64_t size = -1;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;
    bool operator==(const FileStamp&) const = default;
};

// A parsed content file and the file it came from: its full path (so another content folder is
// another entry) and its stamp (so a file edited in place is read again).
struct ParsedFile {
    FileStamp stamp;
    std::shared_ptr<nlohmann::json> doc;
};

// The caches live as long as the process and are never torn down: freeing every parsed document
// at exit would only cost a headless run its last milliseconds.
std::unordered_map<std::string, ParsedFile>& Cache() {
    static auto* c = new std::unordered_map<std::string, ParsedFile>;
    return *c;
}

// Documents replaced in the cache stay alive: callers of Templates::Find hold plain pointers.
std::vector<std::shared_ptr<nlohmann::json>>& Retired() {
    static auto* r = new std::vector<std::shared_ptr<nlohmann::json>>;
    return *r;
}

bool StampOf(const std::string& full, FileStamp& out) {
    struct stat st {};
    if (!WatchedStat(full, st)) return false;
    out = {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    return true;
}

// The cache's document of the file while it still has that stamp; null otherwise.
std::shared_ptr<nlohmann::json> CachedAt(const std::string& full, const FileStamp& stamp) {
    auto it = Cache().find(full);
    if (it == Cache().end() || !it->second.doc) return nullptr;
    return it->second.stamp == stamp ? it->second.doc : nullptr;
}

// The file's document parsed with the file at that stamp, kept in the cache from now on.
void Keep(const std::string& full, const FileStamp& stamp, std::shared_ptr<nlohmann::json> doc) {
    ParsedFile& entry = Cache()[full];
    if (entry.doc) Retired().push_back(std::move(entry.doc));
    entry = {stamp, std::move(doc)};
}

// content/<relative> parsed once per process while the file keeps its size and time; null,
// without a log line, when it is missing or not JSON (LoadContentJson logs bad JSON).
std::shared_ptr<nlohmann::json> ParsedFileAt(const std::string& full, std::string_view relative) {
    FileStamp stamp;
    if (!StampOf(full, stamp)) return nullptr;
    if (auto doc = CachedAt(full, stamp)) return doc;
    bool ok = false;
    auto j = LoadContentJson(relative, &ok);
    if (!ok) return nullptr;
    auto doc = std::make_shared<nlohmann::json>(std::move(j));
    Keep(full, stamp, doc);
    return doc;
}

std::shared_ptr<nlohmann::json> ParsedTemplateFile(const std::string& relative) {
    return ParsedFileAt(ContentPath(relative), relative);
}

// A template's file in the content folder, "templates/<name>.json"; none, with a log line, for
// a name that is not a plain name inside templates/.
std::optional<std::string> TemplateFile(std::string_view name) {
    if (Templates::IsPlainName(name)) return "templates/" + std::string(name) + ".json";
    Log::Error(fmt::format("template name \"{}\" is not a plain name inside templates/; refused", name));
    return std::nullopt;
}

std::nullptr_t TemplateMissing(std::string_view name) {
    Log::Error(fmt::format("template \"{}\" not found", name));
    return nullptr;
}


// A content file's bytes.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// The file's bytes, in room for its known size; false when it cannot be opened. What cannot be
// read (a folder) reads as nothing, as a stream would. A read may give fewer bytes than asked
// before the end (a network file system, a signal): only one that gives none ends the file.
bool ReadFileBytes(const std::string& path, FileBytes& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool plainFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    size_t room = plainFile ? static_cast<size_t>(st.st_size) + 1 : 16384;
    out.data = std::make_unique_for_overwrite<char[]>(room);
    out.size = 0;
    for (;;) {
        if (out.size == room) {
            // It grew while read (or its size was not known): twice the room.
            auto more = std::make_unique_for_overwrite<char[]>(room * 2);
            std::copy_n(out.data.get(), out.size, more.get());
            out.data = std::move(more);
            room *= 2;
        }
        const ssize_t got = ::read(fd, out.data.get() + out.size, room - out.size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        out.size += static_cast<size_t>(got);
    }
    ::close(fd);
    return true;
}

Vec3 ReadVec3(const nlohmann::json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

using Doc = std::shared_ptr<const nlohmann::json>;
using nlohmann::json;

std::shared_ptr<nlohmann::json> CachedTemplate(std::string_view path);
void Build(World& world, const json& node, const Doc& doc, GameObject* parent, GameObject*& out);

// The keys an object node may have, found in one pass over it (a node has only a few of them).
struct NodeKeys {
    const json* name = nullptr;
    const json* tag = nullptr;
    const json* layer = nullptr;
    const json* position = nullptr;
    const json* scale = nullptr;
    const json* rotation = nullptr;
    const json* components = nullptr;
    const json* placed = nullptr;
    const json* children = nullptr;
    const json* active = nullptr;
};

NodeKeys FindKeys(const json& node) {
    NodeKeys k;
    if (!node.is_object()) return k;
    for (auto it = node.begin(); it != node.end(); ++it) {
        // Compared as views: the length is known, so each test is one short memcmp.
        const std::string_view key = it.key();
        const json* value = &*it;
        switch (key.size()) {
            case 3:
                if (key == "tag") k.tag = value;
                break;
            case 4:
                if (key == "name") k.name = value;
                break;
            case 5:
                if (key == "layer") k.layer = value;
                else if (key == "scale") k.scale = value;
                break;
            case 6:
                if (key == "placed") k.placed = value;
                else if (key == "active") k.active = value;
                break;
            case 8:
                if (key == "position") k.position = value;
                else if (key == "rotation") k.rotation = value;
                else if (key == "children") k.children = value;
                break;
            case 10:
                if (key == "components") k.components = value;
                break;
            default:
                break;
        }
    }
    return k;
}

// Everything of the node but its name, which the object was made with.
void ApplyNode(World& world, const NodeKeys& k, const Doc& doc, GameObject& g) {
    if (k.tag) g.SetTag(k.tag->get<std::string>());
    if (k.layer) g.SetLayer(k.layer->is_number() ? k.layer->get<int>() : Templates::LayerFromName(k.layer->get<std::string>()));
    if (k.position) g.SetLocalPosition(ReadVec3(*k.position, g.localPosition()));
    if (k.scale) g.SetLocalScale(ReadVec3(*k.scale, g.localScale()));
    if (k.rotation) g.SetLocalRotation(k.rotation->get<float>());
    if (k.components) {
        for (const auto& cj : *k.components) {
            const std::string type = cj.value("type", "");
            auto c = ComponentRegistry::Create(type);
            if (!c) {
                Log::Error(fmt::format("template object {}: unknown component type \"{}\"", g.name(), type));
                continue;
            }
            Component* raw = g.AddComponent(std::move(c));
            {
                const TemplateLoading loading(cj, doc);
                raw->Load(cj);
            }
            if (auto enabled = cj.find(std::string_view("enabled")); enabled != cj.end()) raw->SetEnabled(enabled->get<bool>());
        }
    }
    if (const json* placed = k.placed) {
        if (auto p = placed->find("position"); p != placed->end()) g.SetLocalPosition(ReadVec3(*p, g.localPosition()));
        if (auto p = placed->find("scale"); p != placed->end()) g.SetLocalScale(ReadVec3(*p, g.localScale()));
        if (auto p = placed->find("rotation"); p != placed->end()) g.SetLocalRotation(p->get<float>());
    }
    if (k.children) {
        for (const auto& child : *k.children) {
            GameObject* made = nullptr;
            Build(world, child, doc, &g, made);
        }
    }
    if (k.active) g.SetActive(k.active->get<bool>());
}

// The node is expanded: no template references are left in it.
void Build(World& world, const json& node, const Doc& doc, GameObject* parent, GameObject*& out) {
    const NodeKeys keys = FindKeys(node);
    out = world.CreateObject(keys.name ? keys.name->get<std::string>() : std::string("GameObject"), parent);
    ApplyNode(world, keys, doc, *out);
    // Every object remembers its node, so any of them can be cloned (pools copy screen objects).
    out->SetTemplateSource(Doc(doc, &node));
}

// True when expanding the node would only copy it: no template reference in it or in any child,
// every "children" a list of objects, no deeper than the limit. Such a tree is its own expansion.
bool ExpandsToItself(const json& node, int depth) {
    if (depth > Templates::kMaxTemplateDepth || !node.is_object() || node.contains("template")) return false;
    auto children = node.find("children");
    if (children == node.end()) return true;
    if (!children->is_array()) return false;
    return std::all_of(children->begin(), children->end(), [depth](const json& c) { return ExpandsToItself(c, depth + 1); });
}

// Expanding a node replaces every {"template": name, ...} in it by the template's root with the
// node's other keys laid over it:
//   - "components": an entry whose type the root already has sets its values on that component
//     (the first of the type); an entry of a new type is added after the root's own;
//   - "children": added after the template's own children;
//   - "overrides": {"Path/To/Child": {keys...}} lays keys over a child of the template the same
//     way (the path names the template's children, before any renaming);
//   - "position", "scale" and "rotation" are placed after the root's components are made (a
//     position or scale of two numbers keeps the template's z);
//   - any other key ("name", "active", ...) replaces the root's value.
// A node nested deeper than kMaxTemplateDepth (children and includes together) is refused, so a
// template that includes itself, or one absurdly deep, fails with a log line instead of using up
// the stack; a refused expansion builds nothing.
class Expander {
public:
    explicit Expander(std::string what) : what_(std::move(what)) {}

    // Every template an expansion read, with the parsed file it read.
    using Used = std::vector<std::pair<std::string, std::shared_ptr<json>>>;
    const Used& used() const { return used_; }

    bool Expand(const json& node, json& out, int depth) { return ExpandNode(node, out, depth); }
    // The same from a tree no one else keeps: its values are moved into the expansion, not
    // copied, and what is left of it is of no use.
    bool ExpandTaking(json& node, json& out, int depth) { return ExpandNode(node, out, depth); }

private:
    // Node is a const json (read and copied) or a json (taken from).
    template <class Node>
    bool ExpandNode(Node& node, json& out, int depth) {
        constexpr bool take = !std::is_const_v<Node>;
        if (depth > Templates::kMaxTemplateDepth)
            return Fail(fmt::format("nests deeper than {} levels", Templates::kMaxTemplateDepth));
        if (!node.is_object()) return Fail("has an object node that is not a JSON object");
        if (auto it = node.find("template"); it != node.end()) return ExpandInclude(node, *it, out, depth);
        if (ExpandsToItself(node, depth)) {
            // Whole: nothing below it is expanded.
            if constexpr (take) out = std::move(node);
            else out = node;
            return true;
        }
        out = json::object();
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "children") {
                if (!ExpandChildren(*it, out["children"], depth)) return false;
            } else if constexpr (take) {
                out[it.key()] = std::move(*it);
            } else {
                out[it.key()] = *it;
            }
        }
        return true;
    }

    bool ExpandInclude(const json& node, const json& ref, json& out, int depth) {
        if (!ref.is_string()) return Fail("has a template reference that is not a name");
        const std::string name = ref.get<std::string>();
        if (!Templates::IsPlainName(name))
            return Fail(fmt::format("refers to template \"{}\", which is not a plain name", name));
        auto base = CachedTemplate(name);
        if (base) used_.emplace_back(name, base);
        if (!base) return Fail(fmt::format("refers to missing template \"{}\"", name));
        if (!Expand(*base, out, depth + 1)) return false;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            if (key == "template") continue;
            if (key == "overrides") {
                if (!ApplyOverrides(out, *it, name, depth)) return false;
                continue;
            }
            if (!OverlayKey(out, key, *it, depth)) return false;
        }
        return true;
    }

    // Every path is found before any override applies, so a renamed child is still reached by
    // its template name; the deepest apply first, so children added to a node cannot move a
    // node still waiting for its override.
    bool ApplyOverrides(json& root, const json& overrides, const std::string& name, int depth) {
        if (!overrides.is_object()) return Fail("has overrides that are not an object");
        struct Target {
            size_t level;
            json* node;
            const json* keys;
        };
        std::vector<Target> targets;
        for (auto o = overrides.begin(); o != overrides.end(); ++o) {
            json* child = ChildAt(root, o.key());
            if (!child)
                return Fail(fmt::format("overrides \"{}\", which template \"{}\" does not have", o.key(), name));
            targets.push_back({static_cast<size_t>(std::count(o.key().begin(), o.key().end(), '/')), child, &*o});
        }
        std::stable_sort(targets.begin(), targets.end(),
                         [](const Target& a, const Target& b) { return a.level > b.level; });
        for (const Target& t : targets)
            if (!Overlay(*t.node, *t.keys, depth + 1)) return false;
        return true;
    }

    // Lays the keys of an override over an expanded node.
    bool Overlay(json& target, const json& keys, int depth) {
        if (!keys.is_object()) return Fail("has an override that is not an object");
        for (auto it = keys.begin(); it != keys.end(); ++it)
            if (!OverlayKey(target, it.key(), *it, depth)) return false;
        return true;
    }

    bool OverlayKey(json& target, const std::string& key, const json& value, int depth) {
        if (key == "children") {
            json more;
            if (!ExpandChildren(value, more, depth)) return false;
            json& children = target["children"];
            if (!children.is_array()) children = json::array();
            for (auto& c : more) children.push_back(std::move(c));
        } else if (key == "components") {
            if (!value.is_array()) return Fail("has components that are not a list");
            json& components = target["components"];
            if (!components.is_array()) components = json::array();
            for (const auto& c : value) MergeComponent(components, c);
        } else if (key == "position" || key == "scale" || key == "rotation") {
            // A placement laid over a template applies after the template's components, so it
            // moves a widget whose RectTransform would otherwise put it back where the template
            // has it.
            json& placed = target["placed"];
            if (!placed.is_object()) placed = json::object();
            if ((key == "position" || key == "scale") && value.is_array() && value.size() == 2 &&
                target.contains(key) && target[key].is_array() && target[key].size() > 2) {
                json full = target[key];
                full[0] = value[0];
                full[1] = value[1];
                placed[key] = std::move(full);
            } else {
                placed[key] = value;
            }
        } else {
            target[key] = value;
        }
        return true;
    }

    static void MergeComponent(json& components, const json& c) {
        if (c.is_object() && c.contains("type")) {
            for (auto& mine : components) {
                if (!mine.is_object() || mine.value("type", json()) != c["type"]) continue;
                for (auto it = c.begin(); it != c.end(); ++it) mine[it.key()] = *it;
                return;
            }
        }
        components.push_back(c);
    }

    template <class Children>
    bool ExpandChildren(Children& children, json& out, int depth) {
        if (!children.is_array()) return Fail("has children that are not a list");
        out = json::array();
        for (auto& child : children) {
            json made;
            if (!ExpandNode(child, made, depth + 1)) return false;
            out.push_back(std::move(made));
        }
        return true;
    }

    // The child reached by a path of child names ("Skill/SkillLv") below an expanded node.
    static json* ChildAt(json& node, const std::string& path) {
        json* at = &node;
        size_t from = 0;
        while (from <= path.size()) {
            const size_t slash = std::min(path.find('/', from), path.size());
            const std::string part = path.substr(from, slash - from);
            json* next = nullptr;
            if (auto it = at->find("children"); it != at->end() && it->is_array())
                for (auto& c : *it)
                    if (c.is_object() && c.value("name", "GameObject") == part) {
                        next = &c;
                        break;
                    }
            if (!next) return nullptr;
            at = next;
            from = slash + 1;
        }
        return at;
    }

    bool Fail(const std::string& why) {
        Log::Error(fmt::format("{} {}; nothing is built", what_, why));
        return false;
    }

    std::string what_;
    Used used_;
};

// A template's expanded root, kept while every file it was expanded from is unchanged (the
// template's own file keeps its size and time, and the parse cache hands out the same document
// of each include): instantiating it again copies nothing, and a template edited in place, or one
// of its includes, is expanded again. A template that includes others is expanded from a parse
// of its own, taken apart into the expansion, unless the parse cache holds its tree already (it
// was found): the cache's trees are only ever copied.
Doc ExpandedTemplate(std::string_view path) {
    // An include the expansion read. It lies in the content folder of the entry's own path, so
    // its path holds as long as the entry does.
    struct Source {
        std::string full;
        std::string relative;
        std::shared_ptr<json> doc;
    };
    struct Expanded {
        FileStamp own;  // the template's own file as it was expanded
        std::vector<Source> from;
        Doc doc;
    };
    static auto& expanded = *new std::unordered_map<std::string, Expanded>;  // kept to the end, as Cache()
    const std::optional<std::string> file = TemplateFile(path);
    if (!file) return nullptr;
    const std::string& relative = *file;
    const std::string full = ContentPath(relative);
    FileStamp stamp;
    if (!StampOf(full, stamp)) return TemplateMissing(path);
    Expanded& entry = expanded[full];
    const bool current = entry.doc && entry.own == stamp &&
                         std::all_of(entry.from.begin(), entry.from.end(),
                                     [](const Source& u) { return ParsedFileAt(u.full, u.relative) == u.doc; });
    if (current) return entry.doc;
    entry = {stamp, {}, nullptr};
    auto base = CachedAt(full, stamp);
    std::shared_ptr<json> own;
    if (!base) {
        bool ok = false;
        json j = LoadContentJson(relative, &ok);
        if (!ok) return TemplateMissing(path);
        own = std::make_shared<json>(std::move(j));
        if (ExpandsToItself(*own, 0)) {
            // Most templates include none: the parsed file is the tree the objects keep, and the
            // one Find hands out.
            Keep(full, stamp, own);
            entry.doc = own;
            return entry.doc;
        }
    } else if (ExpandsToItself(*base, 0)) {
        entry.doc = base;
        return entry.doc;
    }
    Expander expander(fmt::format("template \"{}\"", path));
    auto out = std::make_shared<json>();
    if (!(own ? expander.ExpandTaking(*own, *out, 0) : expander.Expand(*base, *out, 0))) return nullptr;
    for (const auto& [name, doc] : expander.used()) {
        std::string includeRelative = "templates/" + name + ".json";
        entry.from.push_back({ContentPath(includeRelative), std::move(includeRelative), doc});
    }
    entry.doc = out;
    return out;
}

// Switched off (rootActive false), the root ends inactive as if its node said "active": false,
// so nothing in it wakes; a build that fails part way leaves it as built, as that key would.
GameObject* BuildExpanded(World& world, const Doc& doc, GameObject* parent, bool rootActive = true) {
    GameObject* out = nullptr;
    world.BeginBuild();
    try {
        Build(world, *doc, doc, parent, out);
        if (!rootActive) out->SetActive(false);
    } catch (const json::exception& e) {
        Log::Error(fmt::format("template has a bad value: {}", e.what()));
    }
    world.EndBuild(out);
    return out;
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
    const std::string_view base = env && *env ? std::string_view(env) : std::string_view(TOBREL_CONTENT_DIR);
    // Asked for every template, sound and table a match reads: made in one allocation.
    std::string path;
    path.reserve(base.size() + 1 + relative.size());
    path.append(base).append(1, '/').append(relative);
    return path;
}

nlohmann::json LoadContentJson(std::string_view relative, bool* ok) {
    if (ok) *ok = false;
    FileBytes file;
    if (!ReadFileBytes(ContentPath(relative), file)) return nullptr;
    const std::string_view text(file.data.get(), file.size);
    // The build's pack has the tree of a file it packed with this very text; any other is parsed.
    nlohmann::json j;
    if (!ContentPack::Shipped().Parse(relative, text, j)) j = ContentPack::ParseText(text);
    if (j.is_discarded()) {
        Log::Error(fmt::format("content file {} is not valid JSON", relative));
        return nullptr;
    }
    if (ok) *ok = true;
    return j;
}

std::shared_ptr<const nlohmann::json> CachedContentJson(std::string_view relative) {
    return ParsedTemplateFile(std::string(relative));
}

namespace {

std::shared_ptr<nlohmann::json> CachedTemplate(std::string_view path) {
    const std::optional<std::string> file = TemplateFile(path);
    if (!file) return nullptr;
    if (auto cached = ParsedFileAt(ContentPath(*file), *file)) return cached;
    return TemplateMissing(path);
}

}  // namespace

const nlohmann::json* Templates::Find(std::string_view path) { return CachedTemplate(path).get(); }

GameObject* Templates::InstantiateJson(World& world, const nlohmann::json& node, GameObject* parent) {
    if (ExpandsToItself(node, 0)) return BuildExpanded(world, std::make_shared<const json>(node), parent);
    auto doc = std::make_shared<json>();
    if (!Expander("template object").Expand(node, *doc, 0)) return nullptr;
    return BuildExpanded(world, doc, parent);
}

GameObject* Templates::InstantiateJson(World& world, nlohmann::json&& node, GameObject* parent) {
    // The moved-in tree becomes the one the objects keep when it needs no expanding; otherwise
    // expanding makes that tree and the node is only read.
    json taken = std::move(node);
    if (ExpandsToItself(taken, 0)) return BuildExpanded(world, std::make_shared<const json>(std::move(taken)), parent);
    return InstantiateJson(world, std::as_const(taken), parent);
}

GameObject* Templates::Instantiate(World& world, std::string_view path, GameObject* parent) {
    Doc doc = ExpandedTemplate(path);
    return doc ? BuildExpanded(world, doc, parent) : nullptr;
}

GameObject* Templates::InstantiateInactive(World& world, std::string_view path, GameObject* parent) {
    Doc doc = ExpandedTemplate(path);
    return doc ? BuildExpanded(world, doc, parent, false) : nullptr;
}

GameObject* Templates::Clone(World& world, const GameObject& original, GameObject* parent) {
    auto source = original.templateSource();
    if (!source) {
        Log::Error(fmt::format("Clone: {} was not made from a template", original.name()));
        return nullptr;
    }
    // The source is a node of an expanded tree, which stays unchanged while its objects live:
    // the copy is built from it directly.
    GameObject* copy = BuildExpanded(world, source, parent);
    if (copy) copy->SetName(original.name());
    return copy;
}

// Plain names only: a name from content must not reach files outside its folder (the settings
// beside templates/ hold the cipher keys).
bool Templates::IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    size_t from = 0;
    while (from <= name.size()) {
        const size_t slash = std::min(name.find('/', from), name.size());
        const std::string_view part = name.substr(from, slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\\' || c == ':' || c == '\0') return false;
        from = slash + 1;
    }
    return true;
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
    if (!IsPlainName(name)) {
        Log::Error(fmt::format("screen name \"{}\" is not a plain name inside screens/; refused", name));
        return false;
    }
    bool ok = false;
    auto j = LoadContentJson("screens/" + std::string(name) + ".json", &ok);
    if (!ok) {
        Log::Error(fmt::format("screen \"{}\" not found", name));
        return false;
    }
    if (!j.is_array()) j = nlohmann::json::array({j});
    // Every root is expanded before any is built: a refused screen builds nothing.
    std::vector<Doc> roots;
    Expander expander(fmt::format("screen \"{}\"", name));
    for (auto& node : j) {
        auto doc = std::make_shared<json>();
        if (!expander.Expand(node, *doc, 0)) return false;
        roots.push_back(std::move(doc));
    }
    for (auto& doc : roots) BuildExpanded(world, doc, nullptr);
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
