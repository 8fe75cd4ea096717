/*
 * Shows one skill on a card by handing the looked-up picture and name to the child widgets that
 * BindWidgets finds once.
 */
#include "pages/widgets/UICardSkill.h"

#include "data/tables/TableManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UICardSkill::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    Icon = shell::Bind<eng::Image>(gameObject(), "Icon");
    NameText = shell::Bind<eng::Text>(gameObject(), "NameText");
}

void UICardSkill::Awake() { BindWidgets(); }

void UICardSkill::SetInfo(int skillNo) {
    // SetInfo may come before Awake, so it binds here too; bound_ makes the repeat free.
    BindWidgets();
    const TableManager* tables = TableManager::instance();
    if (Icon) Icon->SetSprite(tables->GetSkillUI(skillNo));
    cards::SetWord(NameText, tables->GetSkillName(skillNo));
}
