#include "battle/display/UIPlayKeys.h"

#include "battle/display/UIPlay.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

void UIPlayKeys::OnEnable() {
    keys = eng::Input::OnKeyDown([this](std::string_view key) { OnKey(key); });
}

// The keys press the same buttons a tap would, so every mode keeps its own button rules.
void UIPlayKeys::OnKey(std::string_view key) {
    UIPlay* play = gameObject().GetComponent<UIPlay>();
    if (!play) return;
    if (key == "Space" || key == "A")
        play->OnAttack_PlayerRed();
    else if (key == "S")
        play->OnSkill01_PlayerBlue();
    else if (key == "L")
        play->OnAttack_PlayerBlue();
    else if (key == "K")
        play->OnSkill01_PlayerRed();
}
