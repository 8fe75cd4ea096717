/*
 * Moves the camera once per frame in LateUpdate, either smoothing toward its targets or jittering
 * around a stored point while a shake runs. Awake records the start position that ResetPosition
 * and the follow range refer to, and Start resolves the target paths kept by Load. A frame does
 * one or the other, so the smoothing velocity is left as it was during a shake.
 */
#include "battle/match/CameraController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void CameraController::Load(const nlohmann::json& values) {
    bluePath_ = values.value("PlayerBlue", std::string());
    redPath_ = values.value("PlayerRed", std::string());
    SmoothTime = values.value("SmoothTime", SmoothTime);
    shakeTime = values.value("shakeTime", shakeTime);
    shakeAmount = values.value("shakeAmount", shakeAmount);
    FollowRangeX = values.value("FollowRangeX", FollowRangeX);
}

void CameraController::Awake() { initPos = gameObject().position(); }

void CameraController::Start() {
    // Targets named in the scene are found once the whole tree exists.
    if (!PlayerBlue && !bluePath_.empty()) PlayerBlue = FindTarget(bluePath_);
    if (!PlayerRed && !redPath_.empty()) PlayerRed = FindTarget(redPath_);
}

void CameraController::ResetPosition() { gameObject().SetPosition(initPos); }

void CameraController::Shake() {
    shakeMode = true;
    updateTime = 0;
    originalPos = gameObject().position();
}

void CameraController::LateUpdate() {
    if (shakeMode) StepShake();
    else Follow();
}

void CameraController::StepShake() {
    updateTime += world().time().deltaTime();
    // The first frame past shakeTime puts the camera back on the stored point, so no random offset
    // remains when following resumes.
    if (updateTime > shakeTime) {
        shakeMode = false;
        gameObject().SetPosition(originalPos);
        return;
    }
    gameObject().SetPosition(originalPos + RandomInsideUnitSphere() * shakeAmount);
}

void CameraController::Follow() {
    float targetX = 0;
    eng::GameObject* blue = PlayerBlue.get();
    eng::GameObject* red = PlayerRed.get();
    if (blue && red) targetX = (blue->position().x + red->position().x) * 0.5f;
    else if (blue) targetX = blue->position().x;
    // With a start x of 2 and a range of 3 the goal stays between -1 and 5; a range of 0 pins it
    // to the start.
    if (FollowRangeX >= 0) targetX = std::clamp(targetX, initPos.x - FollowRangeX, initPos.x + FollowRangeX);
    const float dt = world().time().deltaTime();
    if (dt <= 0) return;  // paused: nothing moves
    eng::Vec3 p = gameObject().position();
    // The height is kept as it is: smoothed toward itself from rest a value stays to the bit.
    p.x = SmoothDamp(p.x, targetX, xVelocity, SmoothTime, dt);
    gameObject().SetPosition(p);
}

float CameraController::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float w = 2.0f / (smoothTime > 1e-4f ? smoothTime : 1e-4f);
    const float k = w * dt;
    // A rational approximation of exp(-k), which stays between 0 and 1 for positive k, so long
    // frames do not make the motion unstable.
    const float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const float c = current - target;
    const float s = (velocity + w * c) * dt;
    velocity = (velocity - w * s) * e;
    float result = target + (c + s) * e;
    // A step that would pass the target lands on it instead and drops the velocity, so the camera
    // does not swing back.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

// Draws points in the cube until one lies in the sphere, which about half of them do; after 32
// misses the offset is zero. The number of draws taken from matchRandom therefore varies.
eng::Vec3 CameraController::RandomInsideUnitSphere() {
    eng::Random& r = world().matchRandom();
    for (int i = 0; i < 32; ++i) {
        eng::Vec3 p{r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
    return {};
}

// The camera's own tree is searched before the whole world, so a path present in both resolves to
// the nearer object.
eng::GameObject* CameraController::FindTarget(const std::string& path) const {
    eng::GameObject* root = gameObject().root();
    if (eng::GameObject* g = root->FindChild(path)) return g;
    return world().Find(path);
}
