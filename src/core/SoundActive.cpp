/*
 * Hands the clip to the sound manager on each enable; an empty clip returns first, so no manager
 * is looked up for it.
 */
#include "core/SoundActive.h"

#include <nlohmann/json.hpp>

#include "core/SoundManager.h"

void SoundActive::OnEnable() {
    if (clip.empty()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlayEffectSound(clip);
}

void SoundActive::Load(const nlohmann::json& values) {
    if (auto it = values.find("clip"); it != values.end()) clip = eng::AudioClip::FromJson(*it);
}
