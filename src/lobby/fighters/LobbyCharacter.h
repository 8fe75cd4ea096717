#pragma once
// The preview fighter of the character-select stage: it shows the character the player is
// looking at, bouncing on the stage with the battle's pushes. It holds one hidden model per
// fighter template, made on the first SetNinja, and shows the one asked for in the stand clip.
// The floor it stands on ("floor", an object of the stage) shows while it does: the league pages
// put the stage up with no preview fighter, and a bare floor would lie under their slots.
#include <string>
#include <vector>

#include "battle/fighter/Character.h"

class LobbyCharacter : public Character {
public:
    // Shows that character's model (a number outside the registry's leaves the preview as it is).
    void SetNinja(int characterNo);
    void InitNinja();
    void PlayJumpAnim(int dir) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& values) override;

    std::vector<eng::WeakRef<eng::GameObject>> ninjaList;

private:
    void ShowFloor(bool on);
    std::string floorName_;
};
