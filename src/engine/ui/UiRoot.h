#pragma once
// The root of a UI tree (the lobby's, the battle's): a screen-sized rectangle centred on its
// object. Children draw in sibling order, so the last hit in tree order is the top-most.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

class GameObject;
class World;

class UiRoot : public Component {
public:
    Vec2 referenceSize{1280, 720};
    int sortOrder = 0;  // roots with a higher order draw over the others

    Rect rect() const { return {-referenceSize.x / 2, -referenceSize.y / 2, referenceSize.x, referenceSize.y}; }
    // The top-most active element under the point that takes pointer hits, or null.
    GameObject* HitTest(Vec2 point) const;
    // Over every active root of the world, the higher sort order first.
    static GameObject* HitTestAll(const World& world, Vec2 point);
    // The active roots in draw order (lowest sort order first).
    static std::vector<UiRoot*> RootsInDrawOrder(const World& world);

    // {"referenceSize": [w, h], "sortOrder": n}
    void Load(const nlohmann::json& values) override;
};

}  // namespace eng
