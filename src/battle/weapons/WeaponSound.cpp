#include "battle/weapons/WeaponSound.h"

#include <nlohmann/json.hpp>

#include "battle/match/CurrentPage.h"
#include "core/SoundManager.h"

void WeaponSound::Load(const nlohmann::json& values) {
    if (auto it = values.find("ActiveSND"); it != values.end()) ActiveSND = eng::AudioClip::FromJson(*it);
    if (auto it = values.find("HitSND"); it != values.end()) HitSND = eng::AudioClip::FromJson(*it);
}

void WeaponSound::PlayEffect(const eng::AudioClip& clip) {
    if (clip.empty() || CurrentPage::IsMainPage()) return;
    SoundManager::instance()->PlayEffectSound(clip);
}
