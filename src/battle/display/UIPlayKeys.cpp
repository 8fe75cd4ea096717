#include "battle/display/UIPlayKeys.h"

#include "battle/display/UIPlay.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

void UIPlayKeys::OnEnable() {
    keys = eng::Input::OnKeyDown([this](std::string_view key) { OnKey(key); });
}

// A key taps its button's centre, as a finger would: whatever covers the button (a pause panel, a
// tutorial's blocker) takes the tap instead, and a tutorial waiting for that button hears it.
void UIPlayKeys::Tap(eng::GameObject* button) {
    if (!button || !button->activeInHierarchy()) return;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return;
    eng::UiInput finger(world());
    finger.Tap(rect->WorldRect().center());
}

void UIPlayKeys::OnKey(std::string_view key) {
    UIPlay* play = gameObject().GetComponent<UIPlay>();
    if (!play) return;
    const UIPlaySide& blue = play->side(UIPlay::kBlue);
    const UIPlaySide& red = play->side(UIPlay::kRed);
    auto skill = [](const UIPlaySide& s) { return s.skillButton ? &s.skillButton->gameObject() : nullptr; };
    if (play->IsLocalDuel()) {
        if (key == kDuelBlueAttack) Tap(blue.attack);
        else if (key == kDuelBlueSkill) Tap(skill(blue));
        else if (key == kDuelRedAttack) Tap(red.attack);
        else if (key == kDuelRedSkill) Tap(skill(red));
        return;
    }
    // Against the computer the left attack button is the player's skill.
    if (key == "Space" || key == kAttack) Tap(red.attack);
    else if (key == kSkill) Tap(blue.attack);
}
