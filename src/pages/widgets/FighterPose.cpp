/*
 * Borrows fighter models from the installed registry, places them in a UI holder and hands them
 * back, doing nothing when there is no registry.
 */
#include "pages/widgets/FighterPose.h"

#include "engine/scene/GameObject.h"

namespace cards {

eng::GameObject* PoseFighter(int characterNo, eng::GameObject* holder, eng::Vec3 scale, int clip) {
    // Without a holder no model is requested, so none is left to give back.
    IFighterModels* models = holder ? FighterModels::Get() : nullptr;
    eng::GameObject* model = models ? models->GetFighter(characterNo) : nullptr;
    if (!model) return nullptr;
    model->SetParent(holder);
    model->SetSiblingIndex(0);
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalScale(scale);
    model->SetActive(true);
    models->PlayClip(model, clip);
    return model;
}

void PlayFighterClip(eng::GameObject* model, int clip) {
    if (IFighterModels* models = model ? FighterModels::Get() : nullptr) models->PlayClip(model, clip);
}

void ReturnFighter(eng::WeakRef<eng::GameObject>& model) {
    eng::GameObject* m = model.get();
    // Cleared before the registry is asked, so the caller's reference ends up empty even with no
    // registry, and a second call does nothing.
    model.reset();
    if (!m) return;
    if (IFighterModels* models = FighterModels::Get()) models->ReturnFighter(m);
}

int FighterHP(int characterNo, int lv) {
    IFighterModels* models = FighterModels::Get();
    return models ? models->FighterHP(characterNo, lv) : 0;
}

}  // namespace cards
