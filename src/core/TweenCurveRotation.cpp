/*
 * Turns the target by blending two quaternions and writing back a single angle. OnPlay saves the
 * angle the target had, and Rollback restores it.
 */
#include "core/TweenCurveRotation.h"

#include <nlohmann/json.hpp>

#include "core/TweenTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Quaternion.h"

void TweenCurveRotation::Awake() {
    // Finds a target only when SetTarget has not already given one.
    if (!target_) target_ = FindTweenTarget(gameObject(), targetPath);
}

bool TweenCurveRotation::OnPlay() {
    eng::GameObject* t = target_.get();
    if (!t) return false;
    origin = t->localRotation();
    return true;
}

void TweenCurveRotation::OnUpdate(float value) {
    eng::GameObject* t = target_.get();
    if (!t) return;
    // The value is passed on without the clamp that the position and scale tweens apply.
    const auto q = eng::Quaternion::Lerp(eng::Quaternion::Euler(From), eng::Quaternion::Euler(To), value);
    // The object holds one rotation angle, so only the blend's z angle is used.
    t->SetLocalRotation(q.ZDegrees());
}

void TweenCurveRotation::Rollback() {
    if (eng::GameObject* t = target_.get()) t->SetLocalRotation(origin);
}

void TweenCurveRotation::Load(const nlohmann::json& values) {
    TweenCurve::Load(values);
    From = ReadTweenVec3(values, "from", From);
    To = ReadTweenVec3(values, "to", To);
    targetPath = values.value("target", targetPath);
}
