#pragma once
// The weapon part of the upgrade view: the character's weapon with its level stars and card
// gauge, and the button that buys the next weapon level with weapon cards and gold (cards alone
// in the tutorial after a lost first match).
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIWeaponUpgradePart : public eng::Component {
public:
    void Init();
    void SetCurrentCharacter(int characterNo) { selectCharacterNo = characterNo; }
    void SetInfo();
    void OnUpgrade();
    void Upgrade();

    int upgradeNeedAmount = 0;
    int upgradeResAmount = 0;
    bool upgradeEnable = false;
    int selectCharacterNo = 0;

    void Awake() override;

private:
    void BindWidgets();
    // What follows a raised weapon level: the redraw, the result popup and the records.
    void Upgraded();
    // The lost-match tutorial gives one weapon level for cards alone: the first, while every
    // weapon is still at level 1. Once one is raised, further levels cost their price again.
    static bool FreeUpgrade();

    eng::Text* WeaponName = nullptr;
    eng::GameObject* WeaponAvailable = nullptr;
    eng::GameObject* WeaponUnable = nullptr;
    eng::Image* WeaponIcon1 = nullptr;
    eng::Image* WeaponIcon2 = nullptr;
    eng::GameObject* StarTurnOnAvailable = nullptr;
    eng::GameObject* StarTurnOnUnable = nullptr;
    eng::Text* UpgradePrice = nullptr;
    eng::Image* CurrentFillAmount = nullptr;
    eng::Text* CurrentCount = nullptr;
    std::vector<eng::GameObject*> StarTurnOnAvailableList;
    std::vector<eng::GameObject*> StarTurnOnUnableList;
    bool shownFree_ = false;  // the button last showed the free price
    bool bound_ = false;
};
