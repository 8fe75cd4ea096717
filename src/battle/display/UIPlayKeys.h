#pragma once
// Keyboard stand-ins for the battle screen's touch buttons on the desktop. Against the computer:
// Space or A the player's attack, S the skill. In the local duel each player keeps to one side of
// the keyboard: blue (left) attacks with A and uses the skill with S, red (right) attacks with L
// and uses the skill with K.
#include <string_view>

#include "engine/input/Subscription.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

class UIPlayKeys : public eng::Component {
public:
    // The keys, as the buttons' key caps name them.
    static constexpr std::string_view kAttack = "A";
    static constexpr std::string_view kSkill = "S";
    static constexpr std::string_view kDuelBlueAttack = "A";
    static constexpr std::string_view kDuelBlueSkill = "S";
    static constexpr std::string_view kDuelRedAttack = "L";
    static constexpr std::string_view kDuelRedSkill = "K";

    void OnEnable() override;
    void OnDisable() override { keys.Cancel(); }

private:
    void OnKey(std::string_view key);
    void Tap(eng::GameObject* button);

    eng::Subscription keys;
};
