#pragma once
// What a battle fighter needs of the skill pool and the skill kinds. The fighter keeps the skill
// states (double jump, decoy, AT field, thorns, damage bonus, cooldown); the kinds' own objects
// come from here. The skill manager implements it.
#include "battle/skills/SkillType.h"
#include "engine/util/Math.h"

class Character;
class PlayCharacter;
namespace eng {
class GameObject;
}

class IFighterSkills {
public:
    // A kind's numbers at one level (the level rule of the skill values applies).
    struct Numbers {
        int coolTime = 0;  // whole seconds
        float damage = 0;
        float duration = 0;
        float reduce = 0;
    };
    // What a hurting skill object (cloud, ring, mine) deals at a level.
    struct Hit {
        SkillType kind = SkillType::NONE;
        float damage = 0;
        int impactType = 0;  // a Weapon::ImpactType value
        float impactPower = 0;
    };

    virtual ~IFighterSkills() = default;
    // The registered template's numbers; false when the kind has no template.
    virtual bool GetSkillNumbers(SkillType kind, int lv, Numbers& out) const = 0;
    // A live instance from the pool (active), or null when the kind has no template.
    virtual eng::GameObject* CreateSkillItem(SkillType kind) = 0;
    virtual void ReturnSkillItem(eng::GameObject* item) = 0;
    // Starts an instance the fighter has placed: the kind's own start with its user, level and,
    // for the chain hook and the force, the target.
    virtual void RunSkill(eng::GameObject* item, SkillType kind, int lv, PlayCharacter& user,
                          Character* target) = 0;
    // The instance goes back to the pool after the kinds' usual short wait.
    virtual void DestroyLater(eng::GameObject* item) = 0;
    // Shows a decoy's move effect where its user reappeared.
    virtual void SetMoveEffect(eng::GameObject* decoy, eng::Vec3 position) = 0;
    // What the instance deals when it touches an enemy; false for kinds that hurt nobody so.
    virtual bool GetSkillHit(eng::GameObject* item, int lv, Hit& out) const = 0;
    // Whether the object is a skill instance (the pool owns it; a fighter never destroys it).
    virtual bool IsSkillItem(const eng::GameObject* object) const = 0;
};
