/*
 * Builds clips from JSON: named, timed tracks that set a property of an object, and events sorted
 * by time. The sorting is what lets the player stop at the first event beyond its step. Tracks can
 * also be applied directly to an object tree, without a player.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/TrackValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateKept.h"
#include "engine/util/JsonMember.h"

namespace eng {
namespace {

MessageArg ReadArg(const nlohmann::json& j) {
    // Integers are tested first because is_number is true for them too: 3 becomes an int, 3.0 a
    // float. A boolean, null or object gives the default argument.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    return {};
}

}  // namespace

void AnimationTrack::Apply(GameObject& root, float time) const {
    // The path is searched on every call, and a missing child is skipped silently.
    GameObject* g = path.empty() ? &root : root.FindChild(path);
    if (g) ApplyTo(*g, time);
}

void AnimationTrack::ApplyTo(GameObject& target, float time) const {
    ApplyTrackValue(target, TrackPropertyFromName(property), curve.Evaluate(time));
}

TrackProperty TrackPropertyFromName(std::string_view name) {
    if (name == "position.x") return TrackProperty::PositionX;
    if (name == "position.y") return TrackProperty::PositionY;
    if (name == "scale.x") return TrackProperty::ScaleX;
    if (name == "scale.y") return TrackProperty::ScaleY;
    if (name == "rotation") return TrackProperty::Rotation;
    if (name == "active") return TrackProperty::Active;
    // Names must match exactly; an unknown one is no error here.
    return TrackProperty::None;
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // upper_bound inserts after events of equal time, so these fire in the order they were added:
    // a second event at 0.5 lands behind the first.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j) {
    auto clip = std::make_shared<AnimationClip>();
    // A value that is no object gives an empty clip, never null, so callers may dereference the
    // result.
    if (!j.is_object()) return clip;
    clip->name = j.value("name", "");
    clip->length = std::max(0.0f, j.value("length", 0.0f));
    clip->wrapMode = WrapModeFromName(j.value("wrap", "Once").c_str());
    // Default is resolved here, so a clip read from JSON always carries a concrete wrap mode.
    if (clip->wrapMode == WrapMode::Default) clip->wrapMode = WrapMode::Once;
    for (const auto& e : JsonListMember(j, "events"))
        clip->AddEvent({e.value("time", 0.0f), e.value("function", ""), ReadArg(JsonMember(e, "arg"))});
    for (const auto& t : JsonListMember(j, "tracks"))
        clip->tracks.push_back({t.value("path", ""), t.value("property", ""),
                                AnimationCurve::FromJson(JsonObjectMember(t, "curve"))});
    return clip;
}

std::shared_ptr<const AnimationClip::List> AnimationClip::KeptListFromJson(const nlohmann::json& node,
                                                                           std::string_view key) {
    return TemplateKept<List>(node, [&node, key] {
        List made;
        const nlohmann::json& list = JsonListMember(node, key);
        // Anything but an array leaves the list empty. An element that is no object still becomes
        // a clip, with an empty name, which Animation::Load skips.
        if (list.is_array())
            for (const auto& c : list) made.push_back(FromJson(c));
        return made;
    });
}

}  // namespace eng
