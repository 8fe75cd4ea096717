#pragma once
// The model's two contact sounds; the battle fighter plays them on its own source.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class NinjaSound : public eng::Component {
public:
    // {"PlayerJumpSND": clip, "PlayerWallSND": clip}
    void Load(const nlohmann::json& values) override;

    eng::AudioClip PlayerJumpSND;
    eng::AudioClip PlayerWallSND;
};
