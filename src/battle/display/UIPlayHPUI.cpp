/*
 * Looks up the bar's label once on waking; without a label, names are dropped.
 */
#include "battle/display/UIPlayHPUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void UIPlayHPUI::Awake() { userName = gameObject().GetComponentInChildren<eng::Text>(true); }

void UIPlayHPUI::SetUserName(const std::string& text) {
    if (userName) userName->SetText(text);
}
