/*
 * Looks widgets up by name and writes to them, with null checks in the setters so that a failed
 * lookup can be passed straight on.
 */
#include "widgets/UIFind.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetFinder.h"
#include "engine/util/Log.h"

eng::GameObject* UIFind::Object(const eng::GameObject& root, std::string_view name) {
    eng::GameObject* g = eng::WidgetFinder::ByName(root, name);
    if (!g) eng::Log::Warning("The battle screen has no widget " + std::string(name));
    return g;
}

std::vector<eng::GameObject*> UIFind::Children(const eng::GameObject* parent) {
    return eng::WidgetFinder::Children(parent);
}

void UIFind::SetStars(const std::vector<eng::GameObject*>& stars, int level) {
    // The cast to int matters at level 0: i < -1 is false for each star, while an unsigned
    // comparison would light the whole row.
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
