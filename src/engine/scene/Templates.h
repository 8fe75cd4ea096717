#pragma once
// Templates: object trees described in JSON under content/, instantiated by resource path.
//
//   { "name": "Hit", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": 0,
//     "components": [ { "type": "SpriteRenderer", "sprite": "hit" } ],
//     "children": [ { "template": "effects/Spark", "name": "Spark" } ] }
//
// A child given as { "template": path, ... } instantiates that template with the other keys
// overriding its root: "name", "active", "position" and the like replace the root's, a component
// entry of a type the root has sets its values, one of a new type is added, "children" are added,
// and "overrides": { "Child/Path": { keys } } does the same for a child of the template:
//
//   { "template": "ui/widgets/StarRow", "name": "WeaponLv",
//     "components": [ { "type": "RectTransform", "anchoredPosition": [0, -26] } ],
//     "overrides": { "Star4": { "active": false } } }
//
// Components are made by type name from the registry and read their values in Load() before
// Awake. Instantiate keeps the template's name. Template and screen names are plain relative
// names inside their folders; a bad name, a missing template or nesting deeper than
// kMaxTemplateDepth is refused with an error line and nothing is built.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class GameObject;
class World;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    template <class T>
    static void Register(std::string typeName) {
        Add(std::move(typeName), [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Add(std::string typeName, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
};

class Templates {
public:
    // Children and template references together nest no deeper than this.
    static constexpr int kMaxTemplateDepth = 64;
    // A relative name of '/'-separated parts, none empty, "." or "..", with no backslash or colon.
    static bool IsPlainName(std::string_view name);

    // content/templates/<path>.json as written (template references not expanded), parsed once
    // and cached; null, with a log line, for a missing file or a name that is not plain.
    static const nlohmann::json* Find(std::string_view path);
    // Instantiates a template under the parent (or as a root). Null, with a log line, if missing.
    static GameObject* Instantiate(World& world, std::string_view path, GameObject* parent = nullptr);
    // The same with the root switched off, as if its node said "active": false: nothing in it
    // wakes. The objects keep the template's own nodes, so a clone of the root starts active.
    static GameObject* InstantiateInactive(World& world, std::string_view path, GameObject* parent = nullptr);
    // Instantiates an object tree from JSON directly (the tree is copied, or taken when moved in).
    static GameObject* InstantiateJson(World& world, const nlohmann::json& node, GameObject* parent = nullptr);
    static GameObject* InstantiateJson(World& world, nlohmann::json&& node, GameObject* parent = nullptr);
    // A fresh copy of an object made from a template (the template's values, not its state).
    static GameObject* Clone(World& world, const GameObject& original, GameObject* parent = nullptr);

    // Screens: content/screens/screens.json lists names; content/screens/<name>.json holds the
    // screen's root objects (an array of nodes).
    static std::vector<std::string> ScreenNames();
    static bool InstantiateScreen(World& world, std::string_view name);

    // Named layers ("Default" is 0); content/layers.json lists them in order.
    static int LayerFromName(std::string_view name);
    static std::string LayerName(int layer);
};

// Absolute path of a file under content/ ($TOBREL_CONTENT_DIR overrides the built-in one).
std::string ContentPath(std::string_view relative);
// Reads and parses a JSON file under content/; null json and a log line when it is missing or bad.
nlohmann::json LoadContentJson(std::string_view relative, bool* ok = nullptr);
// The same file parsed once per process while it keeps its size and time (what each new world
// reads again, such as settings); null when it is missing or bad, with LoadContentJson's line.
std::shared_ptr<const nlohmann::json> CachedContentJson(std::string_view relative);

}  // namespace eng
