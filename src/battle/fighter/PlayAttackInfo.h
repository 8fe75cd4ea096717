#pragma once
// One hit on a fighter: the struck fighter's object and the hit.
#include "battle/fighter/PlayHitInfo.h"

namespace eng {
class GameObject;
}

struct PlayAttackInfo {
    eng::GameObject* hitObject = nullptr;
    PlayHitInfo hitInfo;
};
