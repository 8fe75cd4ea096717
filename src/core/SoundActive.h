#pragma once
// Plays its clip through the shared effect pool whenever its object is switched on.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class SoundActive : public eng::Component {
public:
    eng::AudioClip clip;

    void OnEnable() override;
    // {"clip": "name" or {"name", "length"}}
    void Load(const nlohmann::json& values) override;
};
