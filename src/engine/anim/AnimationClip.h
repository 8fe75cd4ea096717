#pragma once
// A named clip: its length, how it ends (once, loop, ping-pong, clamp), the timed events that
// call named handlers on its object, and optional property tracks on the object or a child.
#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Message.h"

namespace eng {

class GameObject;

struct AnimationEvent {
    float time = 0;
    std::string function;  // the handler's name, reached through SendMessage
    MessageArg arg;
};

// What a track sets on its object, told from the property name once so a pose need not
// compare names every frame.
enum class TrackProperty : uint8_t { None, PositionX, PositionY, ScaleX, ScaleY, Rotation, Active };
TrackProperty TrackPropertyFromName(std::string_view name);
// ApplyTrackValue (engine/anim/TrackValue.h) sets one on an object.

// One animated value: "position.x", "position.y", "scale.x", "scale.y", "rotation" or "active"
// of the object at `path` ("" is the clip player's own object).
struct AnimationTrack {
    std::string path;
    std::string property;
    AnimationCurve curve;
    void Apply(GameObject& root, float time) const;
    // The same on the object the path already led to.
    void ApplyTo(GameObject& target, float time) const;
};

// std::fmod(time, length) for a length > 0, without the library call for the times a playing
// clip has (at or after its start, fewer than 2^24 cycles in). fmod's answer is exact, and so is
// this: the cycle count and its product with the length are exact in double, and so is the
// difference, which fmod's float answer is.
inline float CycleTime(float time, float length) {
    if (time >= 0 && time < length) return time;
    const double t = time, len = length;
    if (!(time >= 0 && t < len * 16777216.0)) return std::fmod(time, length);
    double cycles = std::floor(t / len);  // the quotient rounded may be one off either way
    double in = t - cycles * len;
    if (in < 0) {
        cycles -= 1;
        in = t - cycles * len;
    } else if (in >= len) {
        cycles += 1;
        in = t - cycles * len;
    }
    return static_cast<float>(in);
}

struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<AnimationTrack> tracks;

    bool repeats() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    void AddEvent(AnimationEvent e);

    // {"name", "length", "wrap": "Loop", "events": [{"time", "function", "arg"}],
    //  "tracks": [{"path", "property", "curve": {...}}]}
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j);
    // The clips of the list under `key` of a component's node (none unless it is a list),
    // parsed once for a template node and shared by every object built from it.
    using List = std::vector<std::shared_ptr<const AnimationClip>>;
    static std::shared_ptr<const List> KeptListFromJson(const nlohmann::json& node, std::string_view key);
};

}  // namespace eng
