/*
 * Runs the clock of a tween and leaves the animated property to subclasses. Play resets time and
 * calls OnPlay, Update passes the curve's value to OnUpdate, and Stop ends the run, notifies and
 * may call Rollback.
 */
#include "core/TweenCurve.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"

TweenCurve::TweenCurve() : animationCurve(eng::AnimationCurve::Linear(0, 0, 1, 1)) {}

void TweenCurve::Start() {
    if (autoPlay) Play(true);
}

void TweenCurve::Play(bool restart) {
    if (playing && !restart) return;
    time = 0;
    playing = true;
    // playing is already set here, so a tween with nothing to animate still runs its stop
    // callback.
    if (!OnPlay()) Stop(false);
}

void TweenCurve::Stop(bool rollback) {
    time = 0;
    if (playing) {
        // Cleared before OnStop and the callback, so a Stop made from either does not notify
        // twice, and a Play made from the callback stays in force.
        playing = false;
        OnStop();
        if (auto callback = stopCallBack) callback();  // a copy: the callback may replace itself
    }
    if (rollback || rollbackOrigin) Rollback();
}

void TweenCurve::Update() {
    if (!playing || animationCurve.length() == 0) return;
    time += world().time().deltaTime() * curveSpeed;
    OnUpdate(animationCurve.Evaluate(time));
    const eng::WrapMode after = animationCurve.postWrapMode;
    const bool repeats = after == eng::WrapMode::Loop || after == eng::WrapMode::PingPong;
    // OnUpdate may have stopped the tween, so playing is checked again. The value past the last
    // key has been applied by now, before the stop.
    if (playing && !repeats && time > animationCurve.keys().back().time) Stop(false);
}

void TweenCurve::Load(const nlohmann::json& values) {
    rollbackOrigin = values.value("rollbackOrigin", rollbackOrigin);
    autoPlay = values.value("autoPlay", autoPlay);
    curveSpeed = values.value("curveSpeed", curveSpeed);
    if (auto it = values.find("animationCurve"); it != values.end() && it->is_object())
        animationCurve = eng::AnimationCurve::FromJson(*it);
}

eng::Vec3 ReadTweenVec3(const nlohmann::json& values, const char* key, eng::Vec3 fallback) {
    auto it = values.find(key);
    // An array of fewer than two numbers also gives the fallback; [1, 2] takes its z from the
    // fallback.
    if (it == values.end() || !it->is_array() || it->size() < 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() > 2 ? (*it)[2].get<float>() : fallback.z};
}
