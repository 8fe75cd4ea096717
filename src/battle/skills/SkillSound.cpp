/*
 * Reads the two clips, leaving a clip unchanged when its key is absent, and plays non-empty ones
 * through SoundManager.
 */
#include "battle/skills/SkillSound.h"

#include <nlohmann/json.hpp>

#include "core/SoundManager.h"

void SkillSound::Load(const nlohmann::json& values) {
    if (auto it = values.find("ActiveSND"); it != values.end()) ActiveSND = eng::AudioClip::FromJson(*it);
    if (auto it = values.find("HitSND"); it != values.end()) HitSND = eng::AudioClip::FromJson(*it);
}

void SkillSound::Play(const eng::AudioClip& clip) {
    if (!clip.empty()) SoundManager::instance()->PlayEffectSound(clip);
}
