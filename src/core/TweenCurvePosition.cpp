/*
 * Moves the target in the space that isLocal selects. Awake finds the target, OnPlay saves its
 * position as origin, and Rollback returns it there.
 */
#include "core/TweenCurvePosition.h"

#include <nlohmann/json.hpp>

#include "core/TweenTarget.h"
#include "engine/scene/GameObject.h"

void TweenCurvePosition::Awake() {
    // A target given through SetTarget before Awake wins over targetPath.
    if (!target_) target_ = FindTweenTarget(gameObject(), targetPath);
}

bool TweenCurvePosition::OnPlay() {
    eng::GameObject* t = target_.get();
    if (!t) return false;
    // isLocal must stay the same until Rollback, or origin would be written into the other space.
    origin = isLocal ? t->localPosition() : t->position();
    return true;
}

void TweenCurvePosition::OnUpdate(float value) {
    eng::GameObject* t = target_.get();
    if (!t) return;
    // The clamp stops an overshooting curve at the ends: 1.2 lands on To.
    const eng::Vec3 p = eng::Vec3::Lerp(From, To, eng::Clamp01(value));
    if (isLocal) t->SetLocalPosition(p);
    else t->SetPosition(p);
}

void TweenCurvePosition::Rollback() {
    eng::GameObject* t = target_.get();
    if (!t) return;
    if (isLocal) t->SetLocalPosition(origin);
    else t->SetPosition(origin);
}

void TweenCurvePosition::Load(const nlohmann::json& values) {
    TweenCurve::Load(values);
    From = ReadTweenVec3(values, "from", From);
    To = ReadTweenVec3(values, "to", To);
    isLocal = values.value("isLocal", isLocal);
    targetPath = values.value("target", targetPath);
}
