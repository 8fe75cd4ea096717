#pragma once
// A curve of Hermite keys evaluated at a time, with what happens before the first key and
// after the last one (hold, repeat, or bounce back and forth).
#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace eng {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Held values (a single key) are most of a pose's tracks: answered without a call.
    float Evaluate(float time) const {
        if (keys_.size() > 1) return Interpolate(WrapTime(time));
        return keys_.empty() ? 0.0f : keys_.front().value;
    }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    void AddKey(Keyframe key);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    // Reads {"keys": [[t, v, in, out], ...] or [{"time":..}], "preWrap": "Loop", "postWrap": ...}.
    static AnimationCurve FromJson(const nlohmann::json& j);

private:
    void Sort();
    float WrapTime(float time) const;
    float Interpolate(float time) const;

    std::vector<Keyframe> keys_;
    // The key after the time last asked: a playing clip asks between the same two keys for many
    // frames, so that pair is tried before searching.
    mutable size_t nextKey_ = 1;
};

// Reads a wrap mode name ("Once", "Loop", "PingPong", "ClampForever", "Clamp", "Default").
WrapMode WrapModeFromName(const char* name);

}  // namespace eng
