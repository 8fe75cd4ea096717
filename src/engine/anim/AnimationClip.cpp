#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/util/JsonMember.h"

namespace eng {
namespace {

MessageArg ReadArg(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    return {};
}

}  // namespace

void AnimationTrack::Apply(GameObject& root, float time) const {
    GameObject* g = path.empty() ? &root : root.FindChild(path);
    if (g) ApplyTo(*g, time);
}

void AnimationTrack::ApplyTo(GameObject& target, float time) const {
    GameObject* g = &target;
    const float v = curve.Evaluate(time);
    Vec3 p = g->localPosition(), s = g->localScale();
    // Told apart by length first: a pose sets many values a frame.
    const std::string_view pr = property;
    switch (pr.size()) {
        case 10:
            if (pr == "position.x") g->SetLocalPosition({v, p.y, p.z});
            else if (pr == "position.y") g->SetLocalPosition({p.x, v, p.z});
            break;
        case 7:
            if (pr == "scale.x") g->SetLocalScale({v, s.y, s.z});
            else if (pr == "scale.y") g->SetLocalScale({s.x, v, s.z});
            break;
        case 8:
            if (pr == "rotation") g->SetLocalRotation(v);
            break;
        case 6:
            if (pr == "active") g->SetActive(v >= 0.5f);
            break;
        default:
            break;
    }
}

void AnimationClip::AddEvent(AnimationEvent e) {
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j) {
    auto clip = std::make_shared<AnimationClip>();
    if (!j.is_object()) return clip;
    clip->name = j.value("name", "");
    clip->length = std::max(0.0f, j.value("length", 0.0f));
    clip->wrapMode = WrapModeFromName(j.value("wrap", "Once").c_str());
    if (clip->wrapMode == WrapMode::Default) clip->wrapMode = WrapMode::Once;
    for (const auto& e : JsonListMember(j, "events"))
        clip->AddEvent({e.value("time", 0.0f), e.value("function", ""), ReadArg(JsonMember(e, "arg"))});
    for (const auto& t : JsonListMember(j, "tracks"))
        clip->tracks.push_back({t.value("path", ""), t.value("property", ""),
                                AnimationCurve::FromJson(JsonObjectMember(t, "curve"))});
    return clip;
}

}  // namespace eng
