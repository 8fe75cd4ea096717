#pragma once
// A view that scrolls its content by dragging, keeps gliding after release (inertia) and stops
// at the content's edges. The normalized position runs 0..1 on each axis (0: the content's
// left or bottom edge at the view's).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area: the viewport when set, else this object's rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }

    void AddValueChanged(std::function<void(Vec2)> f) { valueChanged_.push_back(std::move(f)); }

    unsigned pointerKinds() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    void LateUpdate() override;
    void OnDisable() override;
    // {"content": "child path", "viewport": "child path", "horizontal", "vertical", "inertia",
    //  "decelerationRate"}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    // Moves the content by a root-space offset, held inside the edges; the offset applied.
    Vec2 MoveContent(Vec2 delta);
    Vec2 ContentOrigin() const;
    void Notify();

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    std::string contentPath_, viewportPath_;
    Vec2 velocity_{};
    Vec2 lastOrigin_{};
    bool dragging_ = false;
    std::vector<std::function<void(Vec2)>> valueChanged_;
};

}  // namespace eng
