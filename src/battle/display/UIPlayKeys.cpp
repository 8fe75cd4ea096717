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
    if (play->IsLocalDuel()) {
        if (key == kDuelBlueAttack) play->OnAttack_PlayerBlue();
        else if (key == kDuelBlueSkill) play->OnSkill01_PlayerBlue();
        else if (key == kDuelRedAttack) play->OnAttack_PlayerRed();
        else if (key == kDuelRedSkill) play->OnSkill01_PlayerRed();
        return;
    }
    if (key == "Space" || key == kAttack) play->OnAttack_PlayerRed();
    else if (key == kSkill) play->OnSkill01_PlayerBlue();
}
