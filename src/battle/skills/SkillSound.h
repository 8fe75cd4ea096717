#pragma once
// The two sounds of a skill object: ActiveSND each time it is switched on, HitSND when a cloud,
// ring or mine hurts a fighter. Both go through the shared sound pool.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class SkillSound : public eng::Component {
public:
    eng::AudioClip ActiveSND;
    eng::AudioClip HitSND;

    // {"ActiveSND": clip, "HitSND": clip}
    void Load(const nlohmann::json& values) override;

    static void Play(const eng::AudioClip& clip);
};
