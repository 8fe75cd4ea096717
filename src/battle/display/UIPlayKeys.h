#pragma once
// Keyboard stand-ins for the battle screen's touch buttons on the desktop: Space or A presses
// the right attack button (the player's attack, or red's in the local duel), L the left one
// (the player's skill, or blue's attack in the local duel), S and K the blue and red skill icons.
#include <string_view>

#include "engine/input/Subscription.h"
#include "engine/scene/Component.h"

class UIPlayKeys : public eng::Component {
public:
    // The keys, as the buttons' key caps name them.
    static constexpr std::string_view kAttack = "A";
    static constexpr std::string_view kSkill = "S";
    static constexpr std::string_view kLeftAttack = "L";
    static constexpr std::string_view kRedSkill = "K";

    void OnEnable() override;
    void OnDisable() override { keys.Cancel(); }

private:
    void OnKey(std::string_view key);

    eng::Subscription keys;
};
