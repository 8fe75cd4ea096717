#pragma once
// One city marker on the world map: its location number (from the layout) and its two looks.
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

class UILocation : public eng::Component {
public:
    int GetLocationIndex() const { return LocationIndex; }
    // 0: the plain look; any other value: the cleared look.
    void SetState(int state);

    // {"LocationIndex": n}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    int LocationIndex = 0;
    eng::GameObject* Unselected = nullptr;
    eng::GameObject* Cleard = nullptr;
};
