#pragma once
// What weapons, projectiles and explosions touch: enemy fighters (tag "PlayerBlue" or
// "PlayerRed", carrying a Character of another team than the owner's) and the arena's walls.
#include "engine/scene/GameObject.h"
#include "engine/util/Math.h"

class Character;

class WeaponTargets {
public:
    static constexpr const char* kWallLeft = "WallLeft_Normal";
    static constexpr const char* kWallRight = "WallRight_Normal";
    static constexpr const char* kGround = "Ground_Normal";

    // The struck fighter when it fights for another team than owner; null otherwise (and
    // always null without an owner).
    static Character* EnemyFighter(const eng::GameObject& other, const Character* owner);
    // A wall effect at pos by the other object's tag; the ground counts as the right wall
    // when groundToo. Returns whether an effect was due (placed, or none in the pool).
    static bool PlaceWallEffect(const eng::GameObject& other, eng::Vec3 pos, bool groundToo);
};
