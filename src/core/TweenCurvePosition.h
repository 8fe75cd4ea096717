#pragma once
// Moves a target (its own object by default) between two positions, local or world.
#include <string>

#include "core/TweenCurve.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

class TweenCurvePosition : public TweenCurve {
public:
    eng::Vec3 From;
    eng::Vec3 To;
    bool isLocal = false;

    eng::GameObject* target() const { return target_.get(); }
    void SetTarget(eng::GameObject* t) { target_ = t; }

    void Rollback() override;
    void OnUpdate(float value) override;
    bool OnPlay() override;
    void Awake() override;
    // TweenCurve's values and {"from": [..], "to": [..], "target": "child path", "isLocal": bool}
    void Load(const nlohmann::json& values) override;

private:
    eng::WeakRef<eng::GameObject> target_;
    std::string targetPath;
    eng::Vec3 origin{};
};
