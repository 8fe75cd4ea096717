/*
 * Searches an object tree for widgets by path, by name or one level down. Objects marked destroyed
 * are skipped, so a replacement of the same name is found instead; inactive ones are not filtered
 * out.
 */
#include "engine/ui/WidgetFinder.h"

#include <algorithm>
#include <deque>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
    for (auto& child : parent.children())
        if (!child->destroyed() && child->name() == name) return child.get();
    return nullptr;
}

}  // namespace

GameObject* WidgetFinder::ByPath(const GameObject& root, std::string_view path) {
    const GameObject* at = &root;
    size_t from = 0;
    while (at && from < path.size()) {
        // For "Panel/Close" the slash is at 5, giving "Panel", and the search goes on from 6. No
        // further slash is found, so the end is clamped to 11, giving "Close", and 12 ends the
        // loop.
        const size_t slash = std::min(path.find('/', from), path.size());
        at = ChildNamed(*at, path.substr(from, slash - from));
        from = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

GameObject* WidgetFinder::ByName(const GameObject& root, std::string_view name) {
    // The queue holds objects whose children are still to be checked, so the root's own name is
    // never compared.
    std::deque<const GameObject*> open{&root};
    while (!open.empty()) {
        const GameObject* g = open.front();
        open.pop_front();
        for (auto& child : g->children()) {
            if (child->destroyed()) continue;
            if (child->name() == name) return child.get();
            open.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<GameObject*> WidgetFinder::Children(const GameObject* parent) {
    std::vector<GameObject*> out;
    if (!parent) return out;
    for (auto& child : parent->children())
        if (!child->destroyed()) out.push_back(child.get());
    return out;
}

}  // namespace eng
