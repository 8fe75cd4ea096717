/*
 * Each time the widget is enabled the standing clip is started again; without a child, a model
 * port or a fighter as first child, nothing happens.
 */
#include "widgets/UICharacter.h"

#include "engine/scene/GameObject.h"
#include "ports/IFighterModels.h"

void UICharacter::OnEnable() {
    if (gameObject().childCount() < 1) return;
    eng::GameObject* first = gameObject().GetChild(0);
    IFighterModels* models = FighterModels::Get();
    if (!first || !models || !models->IsFighter(*first)) return;
    models->PlayClip(first, IFighterModels::kStand);
}
