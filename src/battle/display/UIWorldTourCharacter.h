#pragma once
// A character summary card: the character icon with its stars, the weapon group (icon and
// stars) and the skill group (icon and stars, hidden without a skill).
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
}

class UIWorldTourCharacter : public eng::Component {
public:
    // Shows the card filled for that fighter.
    void SetInfo(int characterNo, int characterLv, int weaponLv, int skillNo, int skillLv);

    void Awake() override;

private:
    eng::Image* characterIcon = nullptr;
    eng::GameObject* weaponGroup = nullptr;
    eng::Image* weaponIcon = nullptr;
    eng::GameObject* skillGroup = nullptr;
    eng::Image* skillIcon = nullptr;
    std::vector<eng::GameObject*> characterStars, weaponStars, skillStars;
};
