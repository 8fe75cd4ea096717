#pragma once
// Turns a target (its own object by default) between two Euler rotations, blending the rotations.
#include <string>

#include "core/TweenCurve.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

class TweenCurveRotation : public TweenCurve {
public:
    eng::Vec3 From;
    eng::Vec3 To;

    eng::GameObject* target() const { return target_.get(); }
    void SetTarget(eng::GameObject* t) { target_ = t; }

    void Rollback() override;
    void OnUpdate(float value) override;
    bool OnPlay() override;
    void Awake() override;
    // TweenCurve's values and {"from": [..], "to": [..], "target": "child path"}
    void Load(const nlohmann::json& values) override;

private:
    eng::WeakRef<eng::GameObject> target_;
    std::string targetPath;
    float origin{};
};
