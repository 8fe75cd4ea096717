/*
 * Loads a weapon object's two clips and gives weapons and explosions one shared way to play a
 * sound.
 */
#include "battle/weapons/WeaponSound.h"

#include <nlohmann/json.hpp>

#include "battle/ports/BattlePorts.h"
#include "battle/ports/ICurrentPage.h"
#include "core/SoundManager.h"

void WeaponSound::Load(const nlohmann::json& values) {
    // A missing key leaves the clip as it was, and PlayEffect skips a clip that is empty.
    if (auto it = values.find("ActiveSND"); it != values.end()) ActiveSND = eng::AudioClip::FromJson(*it);
    if (auto it = values.find("HitSND"); it != values.end()) HitSND = eng::AudioClip::FromJson(*it);
}

void WeaponSound::PlayEffect(const eng::AudioClip& clip) {
    if (clip.empty()) return;
    // Until a shell answers, no page counts as the main page.
    if (const ICurrentPage* page = BattlePorts::CurrentPage(); page && page->IsMainPage()) return;
    SoundManager::instance()->PlayEffectSound(clip);
}
