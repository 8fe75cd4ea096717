/*
 * Scrolls by moving the content object under a fixed view, with positions compared as world
 * rectangles. Drags, SetNormalizedPosition and the glide in LateUpdate all go through MoveContent,
 * which holds the content inside the edges and returns the movement applied, and listeners are
 * told when that is not zero. During a drag LateUpdate measures the content's speed; after release
 * it uses that speed for the glide.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// The range the content's lower-left corner may take on one axis.
void Bounds(float viewMin, float viewSize, float contentSize, float& lo, float& hi) {
    // A view of 100 at 0 with content of 300 gives -200 to 0. Content of 60 gives 0 to 40, so
    // small content may move within the view; min and max keep lo <= hi, which std::clamp
    // requires.
    const float a = viewMin, b = viewMin + viewSize - contentSize;
    lo = std::min(a, b);
    hi = std::max(a, b);
}

// With a view of 100 at 0 and content of 300 starting at -50, the result is 50 / 200 = 0.25.
// Content that fits has no span and reads as 0.
float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    const float span = contentSize - viewSize;
    return span > 0 ? (viewMin - contentMin) / span : 0.0f;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

// A path that finds no child leaves a target given earlier by SetContent or SetViewport in place.
void ScrollRect::Awake() {
    if (!contentPath_.empty())
        if (GameObject* c = gameObject().FindChild(contentPath_)) content_ = c->GetComponent<RectTransform>();
    if (!viewportPath_.empty())
        if (GameObject* v = gameObject().FindChild(viewportPath_)) viewport_ = v->GetComponent<RectTransform>();
}

Vec2 ScrollRect::ContentOrigin() const {
    const Rect c = content_ ? content_->WorldRect() : Rect{};
    return {c.x, c.y};
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* view = viewport();
    if (!content_ || !view) return {};
    const Rect v = view->WorldRect(), c = content_->WorldRect();
    return {Normalized(v.x, v.width, c.x, c.width), Normalized(v.y, v.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    RectTransform* view = viewport();
    if (!content_ || !view) return;
    const Rect v = view->WorldRect(), c = content_->WorldRect();
    // The inverse of Normalized: 0.25 with 200 to spare puts the content's corner 50 before the
    // view's.
    const Vec2 target{v.x - Clamp01(p.x) * std::max(0.0f, c.width - v.width),
                      v.y - Clamp01(p.y) * std::max(0.0f, c.height - v.height)};
    const Vec2 moved = MoveContent(target - Vec2{c.x, c.y});
    if (moved.x != 0 || moved.y != 0) Notify();
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* view = viewport();
    if (!content_ || !view) return {};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Rect v = view->WorldRect(), c = content_->WorldRect();
    float lo = 0, hi = 0;
    Vec2 to{c.x + delta.x, c.y + delta.y};
    Bounds(v.x, v.width, c.width, lo, hi);
    // The clamp runs even for an axis that is switched off, so content lying outside its range is
    // pulled back in.
    to.x = std::clamp(to.x, lo, hi);
    Bounds(v.y, v.height, c.height, lo, hi);
    to.y = std::clamp(to.y, lo, hi);
    const Vec2 applied = to - Vec2{c.x, c.y};
    GameObject& g = content_->gameObject();
    const Vec3 s = g.parent() ? g.parent()->lossyScale() : Vec3{1, 1, 1};
    const Vec3 p = g.localPosition();
    // The offset is in root space but the position is local to the parent: 10 units under a parent
    // scale of 2 become 5. A zero scale leaves that axis unmoved instead of dividing by zero.
    g.SetLocalPosition({p.x + (s.x != 0 ? applied.x / s.x : 0), p.y + (s.y != 0 ? applied.y / s.y : 0), p.z});
    return applied;
}

void ScrollRect::Notify() {
    const Vec2 p = normalizedPosition();
    // A copy, since a callback may add another and so reallocate the vector.
    const auto callbacks = valueChanged_;
    for (auto& f : callbacks)
        if (f) f(p);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    // Catching gliding content stops it, and the speed is measured anew from here.
    velocity_ = {};
    lastOrigin_ = ContentOrigin();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    const Vec2 moved = MoveContent(e.delta);
    if (moved.x != 0 || moved.y != 0) Notify();
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

// Also ends a drag in progress: later OnDrag calls do nothing until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    const float dt = world().time().unscaledDeltaTime();
    // The zero check also protects the division by dt below.
    if (!content_ || dt <= 0) return;
    if (dragging_) {
        // The release speed follows the content's recent motion.
        const Vec2 origin = ContentOrigin();
        const Vec2 now = (origin - lastOrigin_) / dt;
        // Smooths out jerks: at dt 0.02 the velocity goes a fifth of the way to the newest speed,
        // and from dt 0.1 upwards it takes it whole.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
        lastOrigin_ = origin;
        return;
    }
    if (!inertia) velocity_ = {};
    if (velocity_.x == 0 && velocity_.y == 0) return;
    // A power of dt makes the slowing independent of frame rate: two frames of 0.5 s at 0.135 keep
    // 0.367 each, together 0.135.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ *= keep;
    // The decay alone approaches zero without a clear end, so speeds below 1 unit per second are
    // cut off.
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    const Vec2 want = velocity_ * dt;
    const Vec2 moved = MoveContent(want);
    // At an edge the glide on that axis ends.
    if (std::fabs(moved.x - want.x) > 1e-4f) velocity_.x = 0;
    if (std::fabs(moved.y - want.y) > 1e-4f) velocity_.y = 0;
    if (moved.x != 0 || moved.y != 0) Notify();
}

void ScrollRect::Load(const nlohmann::json& values) {
    contentPath_ = values.value("content", contentPath_);
    viewportPath_ = values.value("viewport", viewportPath_);
    horizontal = values.value("horizontal", horizontal);
    vertical = values.value("vertical", vertical);
    inertia = values.value("inertia", inertia);
    // A rate above 1 would make the glide speed up.
    decelerationRate = Clamp01(values.value("decelerationRate", decelerationRate));
}

}  // namespace eng
