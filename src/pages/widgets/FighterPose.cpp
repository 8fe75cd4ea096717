#include "pages/widgets/FighterPose.h"

#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace cards {

eng::GameObject* PoseFighter(int characterNo, eng::GameObject* holder, eng::Vec3 scale, int clip) {
    if (!holder || !NinjaList::IsInstance()) return nullptr;
    eng::GameObject* model = NinjaList::instance()->GetNinja(characterNo);
    if (!model) return nullptr;
    model->SetParent(holder);
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalScale(scale);
    model->SetActive(true);
    auto* anim = model->GetComponentInChildren<NinjaAnimation>(true);
    if (auto* player = model->GetComponentInChildren<eng::Animation>(true)) player->SetEnabled(clip != kNoClip);
    if (anim && clip != kNoClip) anim->Play(clip);
    const int uiLayer = eng::Templates::LayerFromName("UI");
    for (eng::SpriteRenderer* r : model->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        r->SetSortingOrder(r->sortingOrder() + 10);
        r->SetSortingLayerName("ui");
        r->gameObject().SetLayer(uiLayer);
    }
    return model;
}

void ReturnFighter(eng::WeakRef<eng::GameObject>& model) {
    eng::GameObject* m = model.get();
    model.reset();
    if (m && NinjaList::IsInstance()) NinjaList::instance()->ReturnNinja(m);
}

bool ModelsShowInUi(const eng::World& world) { return eng::UiView::Of(world).camera() != nullptr; }

int FighterHP(int characterNo, int lv) {
    return NinjaList::IsInstance() ? NinjaList::instance()->GetNinjaHP(characterNo, lv) : 0;
}

}  // namespace cards
