#pragma once
// The fighter stationed in a training room: the character's model and weapon, driven by the AI
// with attacks only, striking the room's target with the weapon's damage at the saved level.
#include <vector>

#include "battle/fighter/Character.h"

class Weapon;

class LobbyCharacterPlayer : public Character {
public:
    void SetInfo(int characterNo, Character* enemy);
    // The battle's pushes off walls and floor, without the floor's dust.
    void OnContact(const eng::Collision& contact) override;
    void PlayJumpAnim(int dir) override;
    bool IsAttackEnable() override;
    void Attack() override;
    void AttackPlayer(const PlayAttackInfo& info) override;
    void AttackFinish() override {}
    void AddWeaonBullet(eng::GameObject* projectile) override;
    void RemoveWeaonBullet(eng::GameObject* projectile) override;

    Weapon* weapon = nullptr;
    float Damage = 0;
    std::vector<eng::WeakRef<eng::GameObject>> bulletList;

    void Awake() override;
    void OnDisable() override;
};
