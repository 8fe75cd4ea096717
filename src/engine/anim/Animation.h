#pragma once
// The clip player: named playback states (time, speed) over shared clips, a default clip, play,
// stop and is-playing. Each frame the playing state advances and every event whose time it
// passed calls its handler by name on this object; the last frame's events always fire.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;   // seconds since the clip started (not wrapped)
    float speed = 1;  // 0 holds the frame
    bool playing = false;
    float length() const { return clip ? clip->length : 0; }

private:
    friend class Animation;
    bool fresh = false;  // events at time 0 are due on the first step
};

class Animation : public Component {
public:
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* state(std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // The default clip, played by Play() and on enable when playAutomatically.
    const std::shared_ptr<const AnimationClip>& clip() const { return defaultClip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip) { defaultClip_ = std::move(clip); }

    // Plays from the start, stopping any other state. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Plays from the given time (keeps a looping pose in step with another model).
    bool PlayFrom(std::string_view name, float time);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Poses the objects at the state's current time without firing events.
    void Sample();

    bool playAutomatically = true;
    bool unscaledTime = false;  // advance with real time (UI during a pause)

    // {"clips": [clip...], "clip": "DefaultName", "playAutomatically": true, "unscaledTime": false}
    void Load(const nlohmann::json& values) override;
    void OnEnable() override;
    void Update() override;

private:
    void Advance(AnimationState& s, float dt);
    // Fires the events with from < time <= to (from <= time when inclusiveFrom). False when a
    // handler replayed, stopped or switched off the player, which ends this step.
    bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveFrom);
    // The caller holds the clip through the handlers.
    void AdvanceRepeating(AnimationState& s, const std::shared_ptr<const AnimationClip>& clip, float from, float to,
                          bool fresh);
    bool StillCurrent(unsigned generation) const;
    // Poses the objects of the clip's tracks at the time.
    // The caller holds the clip through the handlers the pose may set off.
    void Pose(const std::shared_ptr<const AnimationClip>& clip, float time);

    // The objects the last posed clip's tracks lead to, what each sets and its curve (or the one
    // value a single-key curve holds), by track: found by path, kept until the tree changes or
    // another clip poses (held, so no other clip can take its address).
    struct PosedTrack {
        GameObject* target;
        const AnimationCurve* curve;  // null for a held value
        float held;
        TrackProperty property;
    };
    void FindPosedTracks(const std::shared_ptr<const AnimationClip>& clip, uint64_t version);
    std::shared_ptr<const AnimationClip> posed_;
    uint64_t posedVersion_ = 0;
    std::vector<PosedTrack> posedTracks_;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::shared_ptr<const AnimationClip> defaultClip_;
    unsigned generation_ = 0;  // bumped by every Play and Stop
};

}  // namespace eng
