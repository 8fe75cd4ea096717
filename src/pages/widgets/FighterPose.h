#pragma once
// A fighter model shown inside a UI holder (the reveal and result popups, the league slots):
// taken from the fighter registry's pool, placed at the holder's centre at a UI scale, drawn on
// the "ui" sorting layer ten orders above where it was, and given back when the screen is done.
// With no fighter registry in the screen (the lobby before any match) there is no model.
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

namespace eng {
class GameObject;
class World;
}

namespace cards {

constexpr int kNoClip = -1;

// clip: the NinjaAnimation clip to play, or kNoClip to switch the model's animation off.
eng::GameObject* PoseFighter(int characterNo, eng::GameObject* holder, eng::Vec3 scale, int clip);
// Gives the model back to the registry and clears the pointer; nothing when it is null.
void ReturnFighter(eng::WeakRef<eng::GameObject>& model);
// Whether a model can stand among the widgets: only when the screen draws its UI through a
// camera. Without one the widgets go over every sprite, and a model under a widget would be
// drawn in world space at the widget's pixel position and scale, far off and huge.
bool ModelsShowInUi(const eng::World& world);
// The whole hit points of a character's model at that level; 0 without a registry.
int FighterHP(int characterNo, int lv);

}  // namespace cards
