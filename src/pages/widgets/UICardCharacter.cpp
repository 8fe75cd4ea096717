/*
 * Fills a card's picture and name from the game tables, binding its widgets on first use.
 */
#include "pages/widgets/UICardCharacter.h"

#include "data/tables/TableManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UICardCharacter::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    Icon = shell::Bind<eng::Image>(gameObject(), "Icon");
    NameText = shell::Bind<eng::Text>(gameObject(), "NameText");
}

void UICardCharacter::Awake() { BindWidgets(); }

void UICardCharacter::SetInfo(int characterNo) {
    // Needed because SetInfo may be called before Awake; once bound, this returns at once.
    BindWidgets();
    const TableManager* tables = TableManager::instance();
    if (Icon) Icon->SetSprite(tables->GetCharacterUI(characterNo));
    cards::SetCharacterName(NameText, characterNo);
}
