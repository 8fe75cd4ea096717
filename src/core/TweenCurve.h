#pragma once
// A curve-driven tween of one property of a target. Each frame while playing: time advances by
// the scaled frame time times curveSpeed, the curve's value at that time is applied, and a
// curve that does not repeat stops once time passes its last key. Every stop of a playing
// tween runs the stop callback; rollback puts the start value back.
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

class TweenCurve : public eng::Component {
public:
    TweenCurve();

    bool rollbackOrigin = false;
    bool autoPlay = false;
    float curveSpeed = 1;
    eng::AnimationCurve animationCurve;

    void Play(bool restart);
    void Stop(bool rollback);
    void SetStopCallback(std::function<void()> callback) { stopCallBack = std::move(callback); }
    bool isPlay() const { return playing; }
    float elapsed() const { return time; }

    virtual void Rollback() = 0;
    virtual void OnUpdate(float value) = 0;
    // Saves the origin; false when there is nothing to animate.
    virtual bool OnPlay() = 0;
    virtual void OnStop() {}

    void Start() override;
    void Update() override;
    // {"rollbackOrigin", "autoPlay", "curveSpeed", "animationCurve": {"keys", "postWrap"}}
    void Load(const nlohmann::json& values) override;

private:
    std::function<void()> stopCallBack;
    bool playing = false;
    float time = 0;
};

// Reads [x, y] or [x, y, z]; the fallback when absent.
eng::Vec3 ReadTweenVec3(const nlohmann::json& values, const char* key, eng::Vec3 fallback);
