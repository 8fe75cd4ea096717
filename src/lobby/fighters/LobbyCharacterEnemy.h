#pragma once
// A training room's target: takes the stationed fighter's hits, pays the room's kill reward,
// vanishes a second after dying and reappears where it fell a second later. While it is away
// (dying, waiting, or its room hidden) nothing can hit it, so nothing is paid for an unseen kill.
#include "battle/fighter/Character.h"

class LobbyCharacterStage;

class LobbyCharacterEnemy : public Character {
public:
    static constexpr float kStateSeconds = 1.0f;

    void InitInfo(int templateIndex, float hp, LobbyCharacterStage* room);
    void Attacked(Character* attacker, float damage, const PlayHitInfo& hitInfo) override;
    // The battle's pushes off walls and floor, without the floor's dust.
    void OnContact(const eng::Collision& contact) override;
    void PlayJumpAnim(int dir) override;

    bool die = false;
    float initHP = 0;
    float currentHP = 0;
    float respawnCheckTime = 0;
    int respawnState = 0;  // 0 alive, 1 dying, 2 waiting to reappear

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void PlayClip(NinjaAnimType clip);
    LobbyCharacterStage* stage = nullptr;
};
