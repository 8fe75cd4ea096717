#pragma once
// A fighter model shown inside a UI holder (the reveal and result popups, the league slots, the
// upgrade popup): taken from the installed fighter models, made the holder's first child at its
// centre at a UI scale, and given back when the screen is done. The UI draws it in the holder's
// place among the widgets. With no fighter models installed there is no model.
#include "engine/scene/Object.h"
#include "engine/util/Math.h"
#include "ports/IFighterModels.h"

namespace eng {
class GameObject;
}

namespace cards {

constexpr int kNoClip = IFighterModels::kNoClip;

// clip: one of IFighterModels' clips, or kNoClip to switch the model's animation off.
eng::GameObject* PoseFighter(int characterNo, eng::GameObject* holder, eng::Vec3 scale, int clip);
// Plays a clip on a posed model; nothing when it is null.
void PlayFighterClip(eng::GameObject* model, int clip);
// Gives the model back to the registry and clears the pointer; nothing when it is null.
void ReturnFighter(eng::WeakRef<eng::GameObject>& model);
// The whole hit points of a character's model at that level; 0 without fighter models.
int FighterHP(int characterNo, int lv);

}  // namespace cards
