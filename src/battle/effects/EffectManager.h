#pragma once
// Short visual effects, pooled by kind. InitEffect fills the pool once at start-up; a request
// for a kind whose idle list is empty makes one more copy. An effect goes back to its list by
// its own timer or by its holder, and only once: a second return of an idle effect is ignored.
#include <map>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class EffectManager : public SceneSingleton<EffectManager> {
public:
    enum class EffectType { None = -1, Fire = 0, Hit, LeftWallEffect, RightWallEffect, GroundJumpEffect, ItemHeal, explosion01 };

    void InitEffect();
    void CreateEffect(EffectType type, const std::string& effectObj, int count);
    // An idle effect of the kind, switched on; null for None or before InitEffect.
    eng::GameObject* GetEffect(EffectType type);
    void ReturnEffect(eng::GameObject* effect);
    int IdleCount(EffectType type) const;

    // {"FireEffect": "effects/Fire", ..., "Explosion01": "effects/explosion01",
    //  "initialCounts": {"Fire": 2, "Hit": 5, ...}}
    void Load(const nlohmann::json& values) override;

    // Templates of the kinds (resource paths).
    std::string FireEffect, HitEffect, LeftWallEffect, RightWallEffect, GroundJumpEffect, ItemHeal, Explosion01;
    std::map<EffectType, std::vector<eng::WeakRef<eng::GameObject>>> EffectPool;

private:
    const std::string& TemplateOf(EffectType type) const;
    eng::GameObject* MakeCopy(EffectType type, const std::string& effectObj);

    std::map<EffectType, int> initialCounts_;
};
