#pragma once
// The layout of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own size), the pivot's offset from the anchors, and its size beyond
// the anchors' span. The object's local position is the pivot's place relative to the parent's
// pivot, so position tweens and layout agree.
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

namespace eng {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Edges relative to the anchors: lower-left and upper-right corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // Own rectangle in local space, relative to the pivot.
    Rect rect() const;
    // The rectangle in UI root space (scales of the chain applied, rotation ignored).
    Rect WorldRect() const;

    // {"anchorMin": [x, y], "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}
    void Load(const nlohmann::json& values) override;

private:
    // The parent's own rectangle relative to its pivot: a RectTransform, a UI root, or nothing.
    Rect ParentRect() const;
    Vec2 AnchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace eng
