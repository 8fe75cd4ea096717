#pragma once
// A pooled effect. Each time it is switched on it gives itself back to the effect pool after
// selfDestroyTime seconds of scaled time (never when 0 or less).
#include "battle/effects/EffectManager.h"
#include "engine/scene/Component.h"

class Effect : public eng::Component {
public:
    EffectManager::EffectType GetEffectType() const { return effectType; }
    void SetEffectType(EffectManager::EffectType type) { effectType = type; }
    eng::Task WaitDestroy(float time);
    // Plays the clip of every direct child that has a clip player; with destroyAuto the effect
    // gives itself back when the longest of them ends.
    void StartPlay(bool destroyAuto);

    // {"selfDestroyTime": 0.5}
    void Load(const nlohmann::json& values) override;
    void OnEnable() override;

    EffectManager::EffectType effectType = EffectManager::EffectType::None;
    float selfDestroyTime = 0;
};
