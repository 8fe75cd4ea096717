#pragma once
// The preview fighter of the character-select stage: it shows the character the player is
// looking at, bouncing on the stage with the battle's pushes. It holds one hidden model per
// fighter template, made on the first SetNinja, and shows the one asked for in the stand clip.
#include <vector>

#include "battle/fighter/Character.h"

class LobbyCharacter : public Character {
public:
    // Shows that character's model (a number outside the registry's leaves the preview as it is).
    void SetNinja(int characterNo);
    void InitNinja();
    void PlayJumpAnim(int dir) override;

    void Awake() override;

    std::vector<eng::WeakRef<eng::GameObject>> ninjaList;
};
