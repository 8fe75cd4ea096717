/*
 * Writes one character's name, hit points and level stars into child widgets, taking the level
 * from the player's saved record. Binding happens once, from Awake or from the first
 * SetCharacterInfo.
 */
#include "pages/widgets/UICharacterInfo.h"

#include <string>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"
#include "pages/widgets/FighterPose.h"

void UICharacterInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    CharacterName = shell::Bind<eng::Text>(gameObject(), "CharacterName");
    CharacterHP = shell::Bind<eng::Text>(gameObject(), "CharacterHP");
    // The child really is spelled "StartTurnOn" here; the name must match the layout.
    StartTurnOn = cards::CollectStars(shell::BindObject(gameObject(), "StartTurnOn"));
}

void UICharacterInfo::Awake() { BindWidgets(); }

void UICharacterInfo::SetCharacterInfo(int characterNo) {
    BindWidgets();
    cards::SetCharacterName(CharacterName, characterNo);
    const UserCharacterInfo* owned = UserDataManager::instance()->GetCharacterInfo(characterNo);
    // This one level feeds both the hit points and the stars, so the two agree.
    const int lv = owned ? owned->lv : 1;
    if (CharacterHP) CharacterHP->SetText("HP : " + std::to_string(cards::FighterHP(characterNo, lv)));
    cards::ShowStars(StartTurnOn, lv);
}
