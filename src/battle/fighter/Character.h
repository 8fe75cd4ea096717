#pragma once
// Base of every fighter, in battle and in the lobby. It gives all of them the same bouncing:
// a fixed push off each wall and off the ground, the facing that follows the horizontal
// velocity, the team, and the combat interface through which weapons, projectiles, skills,
// obstacles, the AI and the match talk to any fighter. Movement is never steered.
#include <string>
#include <string_view>

#include "battle/fighter/PlayAttackInfo.h"
#include "battle/fighter/PlayHitInfo.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Rigidbody;
}

class Character : public eng::Component {
public:
    // Clip index of the model's animation.
    enum class NinjaAnimType { stand = 0, jump = 1, attack = 2, hit = 3, die = 4, dance = 5, sad = 6 };

    int GetTeam() const { return playerID; }
    int GetDirection() const { return Direction; }

    // The combat interface; the base does nothing (or says no).
    virtual void OnContact(const eng::Collision& contact);
    virtual void PlayJumpAnim(int /*dir*/) {}
    virtual bool CheckAttackAvailable(int /*attackCount*/) { return true; }
    virtual void AttackPlayer(const PlayAttackInfo& /*info*/) {}
    virtual void AttackFinish() {}
    virtual int AllocAttackCount() { return 0; }
    virtual bool IsAttackEnable() { return false; }
    virtual void Attack() {}
    virtual bool IsSkillEanble() { return false; }
    virtual void UseSkill() {}
    virtual void Attacked(Character* /*attacker*/, float /*damage*/, const PlayHitInfo& /*hitInfo*/) {}
    virtual void AddWeaonBullet(eng::GameObject* /*projectile*/) {}
    virtual void RemoveWeaonBullet(eng::GameObject* /*projectile*/) {}

    // The knock-back direction of a hit at hitPoint on a fighter at position (zero for none).
    static eng::Vec2 KnockBackDirection(Weapon::ImpactType type, eng::Vec3 position, eng::Vec3 hitPoint);
    // Adds the hit's knock-back to the body as a force.
    void AddKnockBack(const PlayHitInfo& hitInfo);

    // {"playerID": 0, "contactPushForce": 100}
    void Load(const nlohmann::json& values) override;
    void Awake() override { OnWake(); }
    void Update() override { OnFrame(); }
    void OnCollisionEnter(const eng::Collision& contact) override { OnContact(contact); }

    eng::Rigidbody* objectRigidobody2d = nullptr;
    eng::WeakRef<eng::GameObject> PlayerModel;
    int Direction = 1;
    std::string_view DirectionUPDown = "Down";
    int currentAnimIndex = static_cast<int>(NinjaAnimType::stand);
    int playerID = 0;
    float contactPushForce = 100;  // content

protected:
    // Freezes the body until its owner releases it, and caches it.
    void OnWake();
    // The facing step.
    void OnFrame();
    void Push(eng::Vec2 direction);
    // The push off a wall or the ground the contact names (true for the ground), with its jump clip.
    bool PushOffSurface(const eng::Collision& contact);
};
