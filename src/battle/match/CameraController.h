#pragma once
// Moves a battle camera: it follows the midpoint of its two targets along x with a critically
// damped smoother (keeping its height), no farther from its start than its follow range so the
// arena stays clear of the screen's side controls, and shakes briefly on hits.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

namespace eng {
class GameObject;
}

class CameraController : public eng::Component {
public:
    void ResetPosition();
    void Shake();
    void SetFollowTarget(eng::GameObject* blue) { PlayerBlue = blue; }

    // The common critically damped smoother, with no speed limit.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

    bool shaking() const { return shakeMode; }
    eng::Vec3 initialPosition() const { return initPos; }

    float SmoothTime = 0.3f;
    float shakeTime = 0.05f;
    float shakeAmount = 0.3f;
    // How far along x the camera may follow from its start; negative: no limit.
    float FollowRangeX = -1;

    // {"PlayerBlue": "path", "PlayerRed": "path", "SmoothTime", "shakeTime", "shakeAmount", "FollowRangeX"}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void StepShake();
    void Follow();
    eng::Vec3 RandomInsideUnitSphere();
    eng::GameObject* FindTarget(const std::string& path) const;

    std::string bluePath_, redPath_;
    eng::WeakRef<eng::GameObject> PlayerBlue, PlayerRed;
    float xVelocity = 0;
    bool shakeMode = false;
    float updateTime = 0;
    eng::Vec3 originalPos;
    eng::Vec3 initPos;
};
