#pragma once
// The two sounds of a weapon or projectile object: the swing or launch sound and the hit sound.
#include "engine/audio/AudioClip.h"

#include "engine/scene/Component.h"

class WeaponSound : public eng::Component {
public:
    eng::AudioClip ActiveSND;
    eng::AudioClip HitSND;

    void Load(const nlohmann::json& values) override;

    // Plays a clip through the shared sound pool, unless it is empty or the lobby's main page
    // is showing (weapons, projectiles and explosions are silent there).
    static void PlayEffect(const eng::AudioClip& clip);
};
