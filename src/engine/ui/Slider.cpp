/*
 * Keeps a number inside a range and tells listeners when it changes. Code and pointer both end in
 * SetValue, the pointer by way of its fraction along the element's world rectangle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Fits the current value to the new range, which may notify listeners.
    SetValue(value_);
}

float Slider::Constrain(float v) const {
    // NaN would pass through std::clamp unchanged, so it becomes the minimum, as infinities do.
    if (!std::isfinite(v)) v = min_;
    v = std::clamp(v, min_, max_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float c = Constrain(v);
    if (c == value_) return;
    value_ = c;
    // A copy, so a listener may add or remove listeners during the loop.
    const auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 p) {
    if (!interactable()) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->WorldRect();
    if (r.width > 0) SetNormalizedValue(Clamp01((p.x - r.x) / r.width));
}

void Slider::Load(const nlohmann::json& values) {
    Selectable::Load(values);
    wholeNumbers = values.value("wholeNumbers", wholeNumbers);
    // The range and wholeNumbers must be set before the value, which is constrained by them.
    SetRange(values.value("minValue", min_), values.value("maxValue", max_));
    SetValueWithoutNotify(values.value("value", value_));
}

}  // namespace eng
