#pragma once
// Frame times of the fixed 1/60 s frame loop and the global time scale.
#include <cstdint>

namespace eng {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class Time {
public:
    // Global time scale: 0 pauses, 0.2 is slow motion, 1 is normal.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    float deltaTime() const { return deltaTime_; }               // scaled frame time
    float unscaledDeltaTime() const { return kFrameSeconds; }
    double time() const { return time_; }                       // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }

    // Called by the frame loop at the start of every frame.
    void BeginFrame() {
        ++frameCount_;
        deltaTime_ = kFrameSeconds * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += kFrameSeconds;
    }

private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    int64_t frameCount_ = 0;
};

}  // namespace eng
