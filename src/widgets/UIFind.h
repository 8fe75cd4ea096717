#pragma once
// The battle display's (and the summary card's) small show/hide and value writes, all harmless
// on a missing widget, and the by-name lookup its tests and pools use. Widgets the display keeps are bound by path with
// the engine's WidgetRef (engine/ui/WidgetRef.h).
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {
class Image;
class Slider;
}

class UIFind {
public:
    // The first object of that name below root, breadth first; null (and a log line) if none.
    static eng::GameObject* Object(const eng::GameObject& root, std::string_view name);
    template <class T>
    static T* Get(const eng::GameObject& root, std::string_view name) {
        eng::GameObject* g = Object(root, name);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // The children of an object in child order; empty for a missing one.
    static std::vector<eng::GameObject*> Children(const eng::GameObject* parent);

    static void Show(eng::GameObject* g, bool show) {
        if (g) g->SetActive(show);
    }
    static bool Shown(const eng::GameObject* g) { return g && g->activeSelf(); }
    // Star i of a row lit when i < level - 1: level 1 lights none, level 8 seven.
    static void SetStars(const std::vector<eng::GameObject*>& stars, int level);
    static void SetSlider(eng::Slider* s, float value);
    static void SetFill(eng::Image* img, float fill);
    static void SetSprite(eng::Image* img, std::string_view sprite);
};
