/*
 * Serves fighter models by passing requests to NinjaList and readying each model for display among
 * widgets. A model from GetFighter goes back through ReturnFighter. Calls that need the registry
 * first check that it exists and otherwise do nothing or answer null, 0 or false; PlayClip and
 * IsFighter look only at the model.
 */
#include "flow/NinjaListFighters.h"

#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

eng::GameObject* NinjaListFighters::GetFighter(int characterNo) {
    if (!NinjaList::IsInstance() || !HasFighter(characterNo)) return nullptr;
    eng::GameObject* model = NinjaList::instance()->GetNinja(characterNo);
    if (!model) return nullptr;
    // A model among the widgets is on the UI layer, out of the match's collisions and cameras.
    const int uiLayer = eng::Templates::LayerFromName("UI");
    // Done at each fetch, so a pooled copy gets these settings whatever it had before.
    for (eng::SpriteRenderer* r : model->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        r->SetSortingLayerName("ui");
        r->gameObject().SetLayer(uiLayer);
    }
    return model;
}

void NinjaListFighters::ReturnFighter(eng::GameObject* model) {
    if (model && NinjaList::IsInstance()) NinjaList::instance()->ReturnNinja(model);
}

void NinjaListFighters::PlayClip(eng::GameObject* model, int clip) {
    if (!model) return;
    // kNoClip switches the player off; a real clip switches it on again before Play.
    if (auto* player = model->GetComponentInChildren<eng::Animation>(true)) player->SetEnabled(clip != kNoClip);
    if (clip == kNoClip) return;
    if (auto* anim = model->GetComponentInChildren<NinjaAnimation>(true)) anim->Play(clip);
}

bool NinjaListFighters::IsFighter(const eng::GameObject& model) const {
    return model.GetComponentInChildren<NinjaAnimation>(true) != nullptr;  // the object itself first
}

int NinjaListFighters::FighterHP(int characterNo, int lv) const {
    return NinjaList::IsInstance() ? NinjaList::instance()->GetNinjaHP(characterNo, lv) : 0;
}

bool NinjaListFighters::HasFighter(int characterNo) const {
    // Numbers start at 1: with a total of 12, 1 and 12 pass, 0 and 13 fail.
    return NinjaList::IsInstance() && characterNo >= 1 && characterNo <= NinjaList::instance()->TotalNinjaCount();
}
