#pragma once
// Fades the alpha of the UI text on its object: alpha = (1 - v) x From + v x To, not clamped.
// Rollback restores the colour saved at play with the last alpha set.
#include "core/TweenCurve.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

namespace eng { class Text; }

class TweenCurveUITextAlpha : public TweenCurve {
public:
    float From = 0;
    float To = 1;

    eng::Text* target() const { return target_.get(); }

    void Rollback() override;
    void OnUpdate(float value) override;
    bool OnPlay() override;
    void Awake() override;
    // TweenCurve's values and {"from": alpha, "to": alpha}
    void Load(const nlohmann::json& values) override;

private:
    eng::WeakRef<eng::Text> target_;
    eng::Color origin;
};
