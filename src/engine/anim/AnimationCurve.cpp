/*
 * Keeps its keys sorted by time and turns a time into a value in two steps: WrapTime folds the
 * time into the span of the keys, then Interpolate finds the pair around it and blends them with
 * Hermite. Both steps read keys_ without testing for an empty list, so they rely on Evaluate
 * calling them only with two keys or more. Interpolate is const but writes nextKey_, so one curve
 * must not be evaluated from two threads at once.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/util/JsonMember.h"

namespace eng {
namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0) return a.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // A key with an infinite tangent is a step: hold the left value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    // Tangents are slopes per unit of time, so dt scales them to the pair's span. Linear(0, 0, 2,
    // 10) has slope 5; at time 1, t is 0.5 and the sum is 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool Repeats(WrapMode m) { return m == WrapMode::Loop || m == WrapMode::PingPong; }

}  // namespace

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float s = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, s, s}, {t1, v1, s, s}});
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.push_back(key);
    Sort();
}

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep the order they were added in; at that time the last of
    // them gives the value.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time, last = keys_.back().time, span = last - first;
    const bool before = time < first, after = time > last;
    // A time exactly on the last key is not wrapped, so a loop still shows its last value there.
    // The span test also keeps a zero divisor out of fmod.
    if ((!before && !after) || span <= 0) return std::clamp(time, first, last);
    const WrapMode mode = before ? preWrapMode : postWrapMode;
    if (!Repeats(mode)) return before ? first : last;
    const float offset = time - first;
    if (mode == WrapMode::Loop) {
        float m = std::fmod(offset, span);
        // fmod keeps the sign of the offset: with keys from 0 to 2, time -0.5 gives -0.5, moved up
        // to 1.5.
        if (m < 0) m += span;
        return first + m;
    }
    float m = std::fmod(offset, 2 * span);
    if (m < 0) m += 2 * span;
    // The second half of the double span runs backwards: with keys from 0 to 2, time 3 gives 4 - 3
    // = 1.
    return first + (m <= span ? m : 2 * span - m);
}

float AnimationCurve::Interpolate(float time) const {
    // Only a guess, checked against the current keys, so AddKey need not reset it. It is never
    // stored as 0, which keeps next - 1 in range.
    size_t next = nextKey_;
    // The first key later than the time, as a search from the start would find it.
    if (next >= keys_.size() || !(keys_[next - 1].time <= time && time < keys_[next].time)) {
        // At or past the last key (a clip held on its last frame): the search would end there.
        if (time >= keys_.back().time) return keys_.back().value;
        next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; }) -
               keys_.begin();
        if (next == 0) return keys_.front().value;
        // A NaN time compares false with every key and ends up here.
        if (next == keys_.size()) return keys_.back().value;
        nextKey_ = next;
    }
    return Hermite(keys_[next - 1], keys_[next], time);
}

WrapMode WrapModeFromName(const char* name) {
    if (!std::strcmp(name, "Once")) return WrapMode::Once;
    if (!std::strcmp(name, "Loop")) return WrapMode::Loop;
    if (!std::strcmp(name, "PingPong")) return WrapMode::PingPong;
    if (!std::strcmp(name, "ClampForever") || !std::strcmp(name, "Clamp")) return WrapMode::ClampForever;
    return WrapMode::Default;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& j) {
    AnimationCurve c;
    if (!j.is_object()) return c;
    for (const auto& k : JsonListMember(j, "keys")) {
        Keyframe key;
        if (k.is_array() && k.size() >= 2) {
            key = {k[0].get<float>(), k[1].get<float>(), k.size() > 2 ? k[2].get<float>() : 0.0f,
                   k.size() > 3 ? k[3].get<float>() : 0.0f};
        } else if (k.is_object()) {
            key = {k.value("time", 0.0f), k.value("value", 0.0f), k.value("in", 0.0f), k.value("out", 0.0f)};
        }
        c.keys_.push_back(key);
    }
    c.Sort();
    c.preWrapMode = WrapModeFromName(j.value("preWrap", "ClampForever").c_str());
    c.postWrapMode = WrapModeFromName(j.value("postWrap", "ClampForever").c_str());
    return c;
}

}  // namespace eng
