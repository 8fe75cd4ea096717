#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along it.
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Slider : public Selectable {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers = false;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, t)); }

    void AddListener(std::function<void(float)> onValueChanged) { listeners_.push_back(std::move(onValueChanged)); }
    void RemoveAllListeners() { listeners_.clear(); }

    unsigned pointerKinds() const override { return Selectable::pointerKinds() | kBeginDrag | kDrag | kEndDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

    // {"minValue", "maxValue", "value", "wholeNumbers", "interactable"}
    void Load(const nlohmann::json& values) override;

private:
    float Constrain(float v) const;
    void SetFromPointer(Vec2 p);

    float min_ = 0, max_ = 1, value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
