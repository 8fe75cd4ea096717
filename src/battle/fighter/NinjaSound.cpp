/*
 * Copies the two contact clips out of a JSON object; an absent key leaves its clip unchanged.
 */
#include "battle/fighter/NinjaSound.h"

#include <nlohmann/json.hpp>

void NinjaSound::Load(const nlohmann::json& values) {
    if (auto it = values.find("PlayerJumpSND"); it != values.end()) PlayerJumpSND = eng::AudioClip::FromJson(*it);
    if (auto it = values.find("PlayerWallSND"); it != values.end()) PlayerWallSND = eng::AudioClip::FromJson(*it);
}
