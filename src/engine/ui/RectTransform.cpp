/*
 * Computes a UI element's rectangle from its anchors, pivot and extra size, reading the parent's
 * rectangle afresh on each call. The anchored position is not stored: it is the object's local
 * position minus the anchor reference point. Changing anchors or pivot moves that reference, so
 * the setters read the anchored position first and write it back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace eng {
namespace {

Vec2 ReadVec2(const nlohmann::json& j, const char* key, Vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 keep = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(keep);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 keep = anchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(keep);
}

// Without such an ancestor the rectangle is empty, so anchors add nothing and only sizeDelta_
// gives a size.
Rect RectTransform::ParentRect() const {
    // Plain grouping objects in between are passed through to the nearest laid-out ancestor.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* rt = p->GetComponent<RectTransform>()) return rt->rect();
        if (auto* root = p->GetComponent<UiRoot>()) return root->rect();
    }
    return {};
}

// The point that anchoredPosition is measured from. With a parent running from -100 to 100,
// anchors 0 and 1 and pivot 0.25, it lies at -50.
Vec2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vec2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    const Vec2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
}

Vec2 RectTransform::anchoredPosition() const { return gameObject().localPosition().xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec2 at = AnchorReference() + p;
    gameObject().SetLocalPosition({at.x, at.y, gameObject().localPosition().z});
}

// With a parent 200 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 180; pivot 0.5 then
// puts the left edge at -90.
Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    const Vec2 size = Mul(anchorMax_ - anchorMin_, {pr.width, pr.height}) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

// The inverse of offsetMin and offsetMax: 10 and -10 give a sizeDelta of -20 and, with pivot 0.5,
// an anchored position of 0.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    SetAnchoredPosition(min + Mul(sizeDelta_, pivot_));
}

Rect RectTransform::WorldRect() const {
    const Rect r = rect();
    const Vec3 at = gameObject().position(), s = gameObject().lossyScale();
    Rect w{at.x + r.x * s.x, at.y + r.y * s.y, r.width * s.x, r.height * s.y};
    // A negative scale or size flips the rectangle; Contains needs the lower-left corner and a
    // positive size.
    if (w.width < 0) { w.x += w.width; w.width = -w.width; }
    if (w.height < 0) { w.y += w.height; w.height = -w.height; }
    return w;
}

void RectTransform::Load(const nlohmann::json& values) {
    anchorMin_ = ReadVec2(values, "anchorMin", anchorMin_);
    anchorMax_ = ReadVec2(values, "anchorMax", anchorMax_);
    pivot_ = ReadVec2(values, "pivot", pivot_);
    sizeDelta_ = ReadVec2(values, "sizeDelta", sizeDelta_);
    // Comes last, because the conversion to a local position uses the anchors and pivot read
    // above.
    if (values.contains("anchoredPosition")) SetAnchoredPosition(ReadVec2(values, "anchoredPosition", {}));
}

}  // namespace eng
