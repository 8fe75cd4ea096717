#pragma once
// Finds a page's or popup's widgets below its root, hidden ones too. A path names each object
// on the way down from the root ("Panel/Buttons/Close"), so one name used in many rows (every
// star row has a "Star0") is never ambiguous; by-name lookup is for tests and tools.
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class WidgetFinder {
public:
    // The object at that exact path below root (an empty path is the root); null if none.
    static GameObject* ByPath(const GameObject& root, std::string_view path);
    // The first object of that name below root, breadth first; null if none.
    static GameObject* ByName(const GameObject& root, std::string_view name);
    // The live children of an object in child order; empty for none.
    static std::vector<GameObject*> Children(const GameObject* parent);
};

}  // namespace eng
