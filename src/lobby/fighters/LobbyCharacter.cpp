/*
 * Shows one character model at a time on a lobby stage, and the stage's floor along with it.
 * SetNinja builds the models on first use, then swaps the visible one, and PlayerModel tells the
 * other methods which one that is.
 */
#include "lobby/fighters/LobbyCharacter.h"

#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

void LobbyCharacter::Awake() {
    OnWake();
    if (objectRigidobody2d) objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::None);
    objectRigidobody2d = gameObject().GetComponent<eng::Rigidbody>();
}

void LobbyCharacter::Load(const nlohmann::json& values) {
    Character::Load(values);
    // Without a "floor" value the name stays as it was.
    floorName_ = values.value("floor", floorName_);
}

void LobbyCharacter::ShowFloor(bool on) {
    if (floorName_.empty()) return;
    // The floor is looked up under this object's parent, not under the character itself, so hiding
    // the character would not hide it without this call.
    if (eng::GameObject* stage = gameObject().parent())
        if (eng::GameObject* floor = stage->FindChild(floorName_)) floor->SetActive(on);
}

void LobbyCharacter::OnEnable() { ShowFloor(true); }

void LobbyCharacter::OnDisable() { ShowFloor(false); }

void LobbyCharacter::PlayJumpAnim(int /*dir*/) {
    if (eng::GameObject* m = PlayerModel.get())
        if (auto* anim = m->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(NinjaAnimType::jump));
}

void LobbyCharacter::InitNinja() {
    NinjaList* registry = NinjaList::instance();
    if (!registry) return;
    for (int n = 1; n <= registry->TotalNinjaCount(); ++n) {
        eng::GameObject* model = registry->CreateNinja(n);
        if (model) {
            model->SetParent(&gameObject());
            model->SetLocalPosition({0, 0, 0});
            model->SetLocalScale({1, 1, 1});
            model->SetActive(false);
        }
        // A model that could not be created still takes its slot, which keeps character n at index
        // n - 1; SetNinja then finds null there and keeps the current model.
        ninjaList.emplace_back(model);
    }
}

void LobbyCharacter::SetNinja(int characterNo) {
    if (ninjaList.empty()) InitNinja();
    // Character numbers start at 1: with 5 slots, 1 to 5 pass, and 0 or 6 leaves the display
    // unchanged.
    if (characterNo < 1 || characterNo > static_cast<int>(ninjaList.size())) return;
    eng::GameObject* model = ninjaList[static_cast<size_t>(characterNo - 1)].get();
    if (!model) return;
    // The old model is hidden only if it differs from the new one, so choosing the same character
    // again does not switch it off and on.
    if (eng::GameObject* current = PlayerModel.get(); current && current != model) current->SetActive(false);
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    PlayerModel = model;
    model->SetActive(true);
    if (auto* anim = model->GetComponent<NinjaAnimation>())
        anim->ChangeAnimation(currentAnimIndex, anim->GetAnimCurrentTime(currentAnimIndex));
}
