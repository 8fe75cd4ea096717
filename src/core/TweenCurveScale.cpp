/*
 * Resizes the target between two scales. Awake finds the target, OnPlay saves its local scale, and
 * Rollback restores that scale.
 */
#include "core/TweenCurveScale.h"

#include <nlohmann/json.hpp>

#include "core/TweenTarget.h"
#include "engine/scene/GameObject.h"

void TweenCurveScale::Awake() {
    // A target set earlier is kept, and targetPath is then not used.
    if (!target_) target_ = FindTweenTarget(gameObject(), targetPath);
}

bool TweenCurveScale::OnPlay() {
    eng::GameObject* t = target_.get();
    if (!t) return false;
    origin = t->localScale();
    return true;
}

void TweenCurveScale::OnUpdate(float value) {
    // Clamped, so going from 1 to 2 a curve value of 1.5 still gives 2.
    if (eng::GameObject* t = target_.get()) t->SetLocalScale(eng::Vec3::Lerp(From, To, eng::Clamp01(value)));
}

void TweenCurveScale::Rollback() {
    if (eng::GameObject* t = target_.get()) t->SetLocalScale(origin);
}

void TweenCurveScale::Load(const nlohmann::json& values) {
    TweenCurve::Load(values);
    From = ReadTweenVec3(values, "from", From);
    To = ReadTweenVec3(values, "to", To);
    targetPath = values.value("target", targetPath);
}
