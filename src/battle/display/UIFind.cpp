/*
 * Finds widgets in the battle screen's object tree and sets their values, with null sliders and
 * images ignored.
 */
#include "battle/display/UIFind.h"

#include <deque>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/util/Log.h"

// Searches level by level, so of two widgets with the same name the one nearer the root wins. The
// root itself is not matched, and a destroyed child is skipped with all below it.
eng::GameObject* UIFind::Object(const eng::GameObject& root, std::string_view name) {
    std::deque<const eng::GameObject*> open{&root};
    while (!open.empty()) {
        const eng::GameObject* g = open.front();
        open.pop_front();
        for (auto& child : g->children()) {
            if (child->destroyed()) continue;
            if (child->name() == name) return child.get();
            open.push_back(child.get());
        }
    }
    eng::Log::Warning("The battle screen has no widget " + std::string(name));
    return nullptr;
}

std::vector<eng::GameObject*> UIFind::Children(const eng::GameObject* parent) {
    std::vector<eng::GameObject*> out;
    if (!parent) return out;
    for (auto& child : parent->children())
        if (!child->destroyed()) out.push_back(child.get());
    return out;
}

// Level 1 lights no star and level 3 lights the first two, as one star stands for each level above
// the first.
void UIFind::SetStars(const std::vector<eng::GameObject*>& stars, int level) {
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < level - 1);
}

void UIFind::SetSlider(eng::Slider* s, float value) {
    if (s) s->SetValue(value);
}

void UIFind::SetFill(eng::Image* img, float fill) {
    if (img) img->SetFillAmount(fill);
}

void UIFind::SetSprite(eng::Image* img, std::string_view sprite) {
    if (img) img->SetSprite(std::string(sprite));
}
