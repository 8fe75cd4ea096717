#pragma once
// The chain hook: freezes the user and the target, shoots a chain at the target, hurts it when
// the chain arrives and pulls it back toward the user along the line of the throw.
#include <string>
#include <vector>

#include "battle/skills/Skill.h"
#include "engine/util/Math.h"

namespace eng {
class SpriteRenderer;
}

class SkillChainHook : public Skill {
public:
    float GetDamage(int lv) const override;
    void RunSkill(int skillLv, PlayCharacter* character, PlayCharacter* target);
    // The hook's sequence: the out phase until the chain reaches the target (or half of time
    // has passed), then the pull phase.
    eng::Task ThrowChain(eng::WeakRef<PlayCharacter> character, eng::WeakRef<PlayCharacter> target, float time,
                         eng::Vec3 distance);
    float chainLength() const;

    // {"DefaultDamage": 10, "DamageLv": [...], "ThrowSpeed": 2, "Item": "Chain"}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    float DefaultDamage = 0;
    std::vector<float> DamageLv;
    float ThrowSpeed = 2;

private:
    void SetChainLength(float x);

    std::string itemPath_;
    eng::WeakRef<eng::SpriteRenderer> Item;
    float restLength_ = 0;
};
