/*
 * Plays clips on an object tree: Update advances the playing state, poses the objects its tracks
 * lead to, then sends the events that came due. Handlers and enable hooks may call back into the
 * player in the middle of a step. Play, Stop and RemoveClip therefore bump generation_, and a step
 * compares it after each such call before touching its state again. Track targets are cached per
 * clip and hierarchy version, so the paths are not searched every frame.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/TrackValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {
namespace {
constexpr int kMaxCyclesPerStep = 1000;  // a tiny looping clip must not stall the frame
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (AnimationState* s = state(name)) {
        // A known name only swaps the clip; time, speed and playing stay as they were.
        s->clip = std::move(clip);
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name = std::move(name);
    s->clip = std::move(clip);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    ++generation_;  // a step in progress must not touch a removed state
    std::erase_if(states_, [&](const auto& s) { return s->name == name; });
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

bool Animation::Play() {
    if (!defaultClip_) return false;
    // Matched by clip, not by name, since a clip may have been added under a name other than its
    // own.
    for (auto& s : states_)
        if (s->clip == defaultClip_) return Play(s->name);
    return Play(defaultClip_->name);
}

bool Animation::Play(std::string_view name) { return PlayFrom(name, 0); }

bool Animation::PlayFrom(std::string_view name, float time) {
    AnimationState* target = state(name);
    // An unknown name leaves whatever is playing untouched.
    if (!target) {
        Log::Warning(fmt::format("{}: no clip named \"{}\"", gameObject().name(), name));
        return false;
    }
    ++generation_;
    // This loop also resets the target, so its start values must be set afterwards. Speed is not
    // reset.
    for (auto& s : states_) {
        s->playing = false;
        s->time = 0;
    }
    target->time = std::max(0.0f, time);
    target->playing = true;
    // Makes the first step include events lying exactly at the start time, which the window of
    // later steps leaves out.
    target->fresh = true;
    return true;
}

void Animation::Stop() {
    ++generation_;
    for (auto& s : states_) {
        s->playing = false;
        s->time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        ++generation_;
        s->playing = false;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->playing) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s->name == name) return s->playing;
    return false;
}

void Animation::FindPosedTracks(const std::shared_ptr<const AnimationClip>& clip, uint64_t version) {
    GameObject& root = gameObject();
    posedTracks_.clear();
    for (const AnimationTrack& t : clip->tracks) {
        // A track whose object is not found still gets an entry with a null target, because Pose
        // pairs entries with tracks by index.
        PosedTrack p{t.path.empty() ? &root : root.FindChild(t.path), &t.curve, 0, TrackPropertyFromName(t.property)};
        if (t.curve.length() <= 1) {  // a held value: the same at every time
            p.held = t.curve.Evaluate(0);
            p.curve = nullptr;
        }
        posedTracks_.push_back(p);
    }
    // Holding the clip also keeps the stored curve pointers valid.
    posed_ = clip;
    posedVersion_ = version;
}

void Animation::Pose(const std::shared_ptr<const AnimationClip>& clip, float time) {
    const World& w = world();
    const size_t count = clip->tracks.size();
    // Only the hooks of an object switched on or off can change the tree (or pose another clip
    // here), so the paths are asked again before the first track and after such a switch.
    bool treeMayChange = true;
    for (size_t i = 0; i < count; ++i) {
        if (treeMayChange) {
            const uint64_t version = w.hierarchyVersion();
            if (posed_ != clip || posedVersion_ != version) FindPosedTracks(clip, version);
        }
        // Not to be used after the apply call below: a hook it sets off may pose another clip and
        // refill posedTracks_.
        const PosedTrack& p = posedTracks_[i];
        treeMayChange =
            p.target && ApplyTrackValue(*p.target, p.property, p.curve ? p.curve->Evaluate(time) : p.held);
    }
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s->playing && s->clip) {
            // The copy keeps the clip alive if a hook replaces the state's clip during the pose.
            const std::shared_ptr<const AnimationClip> clip = s->clip;
            Pose(clip, s->time);
        }
}

void Animation::OnEnable() {
    // Play starts at time 0, so switching the object off and on restarts the clip.
    if (playAutomatically && defaultClip_) Play();
}

void Animation::Update() {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->playing) {  // one state plays at a time
            Advance(*states_[i], unscaledTime ? world().time().unscaledDeltaTime() : world().time().deltaTime());
            // Leaving at once also matters because a handler may have changed states_.
            return;
        }
}

bool Animation::StillCurrent(unsigned generation) const {
    return generation == generation_ && isActiveAndEnabled();
}

bool Animation::FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom) {
    if (clip.events.empty()) return true;
    const unsigned gen = generation_;
    // The caller holds the clip, so its events stay put while the handlers change the clip set.
    for (const AnimationEvent& e : clip.events) {
        // Events past the clip's end belong to its last frame; so clamped they stay sorted.
        const float t = std::min(e.time, clip.length);
        // Relies on the events being sorted by time, as AnimationClip::AddEvent keeps them.
        if (t > to) break;
        // The open start lets an event on a step boundary fire once: with steps 0 to 0.5 and 0.5
        // to 1, an event at 0.5 belongs to the first only.
        if (t < from || (t == from && !inclusiveFrom)) continue;
        gameObject().SendMessage(e.function, e.arg);
        if (!StillCurrent(gen)) return false;
    }
    return true;
}

void Animation::Advance(AnimationState& s, float dt) {
    const std::shared_ptr<const AnimationClip> clip = s.clip;  // kept alive through the handlers
    if (!clip) return;
    const float from = s.time, to = from + dt * s.speed;
    const bool fresh = std::exchange(s.fresh, false);
    // A held or paused state only refreshes its pose. A fresh one goes on even with a zero step,
    // so its start events fire.
    if (to <= from && !fresh) {
        Sample();
        return;
    }
    // A repeating clip of length 0 has no cycle to divide by and is played as a single run.
    if (clip->repeats() && clip->length > 0) {
        AdvanceRepeating(s, clip, from, to, fresh);
        return;
    }
    const unsigned gen = generation_;
    // Set before the pose and the events, so handlers already see the new time.
    s.time = to;
    Pose(clip, std::min(to, clip->length));
    // After a false result the state may have been removed, so s must not be touched.
    if (!FireEvents(*clip, from, std::min(to, clip->length), fresh) || !StillCurrent(gen)) return;
    // ClampForever keeps playing while its time runs on. With length 1, a step from 1.5 to 1.8
    // checks events from 1.5 to 1, so none fires twice.
    if (to >= clip->length && clip->wrapMode != WrapMode::ClampForever) {
        s.time = clip->length;  // the last pose stays
        s.playing = false;
    }
}

void Animation::AdvanceRepeating(AnimationState& s, const std::shared_ptr<const AnimationClip>& clip, float from,
                                 float to, bool fresh) {
    const float len = clip->length;
    const unsigned gen = generation_;
    s.time = to;
    Pose(clip, CycleTime(to, len));
    if (clip->events.empty()) return;  // most clips only pose
    // The time is not wrapped, so dividing by the length gives the cycle. With length 1, a step
    // from 0.75 to 2.25 covers cycles 0 to 2 and checks 0.75 to 1, 0 to 1 and 0 to 0.25.
    const int first = static_cast<int>(std::floor(from / len));
    const int last = std::min(static_cast<int>(std::floor(to / len)), first + kMaxCyclesPerStep);
    for (int k = first; k <= last; ++k) {
        const float base = static_cast<float>(k) * len;
        const float lo = k == first ? from - base : 0.0f;
        const float hi = k == last ? to - base : len;
        // Later cycles include their time 0, which the previous window did not cover; the first
        // does so only on a fresh start.
        if (!FireEvents(*clip, lo, hi, k != first || fresh) || !StillCurrent(gen)) return;
    }
}

void Animation::Load(const nlohmann::json& values) {
    const auto clips = AnimationClip::KeptListFromJson(values, "clips");
    for (const auto& clip : *clips) {
        // States are looked up by name, so a nameless clip could not be addressed.
        if (clip->name.empty()) continue;
        AddClip(clip, clip->name);
    }
    playAutomatically = values.value("playAutomatically", playAutomatically);
    unscaledTime = values.value("unscaledTime", unscaledTime);
    // Must follow the adding of the clips, as the name is looked up among the states. An unknown
    // name leaves the default clip unchanged.
    if (auto it = values.find("clip"); it != values.end() && it->is_string())
        if (AnimationState* s = state(it->get<std::string>())) defaultClip_ = s->clip;
}

}  // namespace eng
