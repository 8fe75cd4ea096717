/*
 * Shows the name and description of the skill that a SkillChange message names, and decides
 * whether the equip button is visible. That decision is made again on every change of character
 * and on every message with a known skill. A press hands the current character to the skill list,
 * which does the equipping.
 */
#include "pages/upgrade/UISkillPart.h"

#include "core/SoundManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/upgrade/UIScrollView_Skill.h"
#include "pages/widgets/CardRules.h"

void UISkillPart::BindWidgets() {
    if (bound_) return;
    // Set before the lookups, so they run once even if a widget is not found; later code tests the
    // list pointer for null.
    bound_ = true;
    const eng::GameObject& g = gameObject();
    skillName = shell::Bind<eng::Text>(g, "skillName");
    skillDesc = shell::Bind<eng::Text>(g, "skillDesc");
    SkillScrollView = shell::Bind<UIScrollView_Skill>(g, "SkillList");
    empty = shell::BindObject(g, "empty");
    buttonEquip = shell::BindObject(g, "buttonEquip");
}

void UISkillPart::Awake() {
    BindWidgets();
    BindMessage("OnSelectSkill", [this] { OnSelectSkill(); });
}

void UISkillPart::OnEnable() { shell::Show(empty, false); }

void UISkillPart::Init() {
    BindWidgets();
    if (SkillScrollView) SkillScrollView->InitList();
}

void UISkillPart::ShowEquip(int skillNo) {
    UserDataManager* data = UserDataManager::instance();
    // A skill with no entry in the user data cannot be equipped, so its button is hidden.
    if (!data->GetSkillInfo(skillNo)) {
        shell::Show(buttonEquip, false);
        return;
    }
    // With character 5 selected, a skill attached to character 3 shows the button and one attached
    // to 5 hides it.
    shell::Show(buttonEquip, data->GetSkillAttachCharacter(skillNo) != selectCharacterNo);
}

void UISkillPart::SetCurrentCharacter(int characterNo) {
    BindWidgets();
    selectCharacterNo = characterNo;
    ShowEquip(SkillScrollView ? SkillScrollView->GetCurrentSelectSkillIndex() : 1);
}

void UISkillPart::OnSelectSkill() {
    SoundManager::instance()->PlayButtonClick2();
    if (SkillScrollView) SkillScrollView->EquipSkill(selectCharacterNo);
    shell::Show(buttonEquip, false);
}

void UISkillPart::OnMessage(const UIMessage& message) {
    if (message.messageID != UIMessageDefine::SkillChange) return;
    BindWidgets();
    const TableManager* tables = TableManager::instance();
    const auto* levels = tables->SkillList.Find(message.param1);
    // An unknown skill leaves the words and the button as they were.
    if (!levels || levels->empty()) return;
    const TableSkillInfo& row = levels->front();
    cards::SetWord(skillName, tables->GetLanguageWord(row.Name, tables->DisplayLanguage()));
    cards::SetWord(skillDesc, tables->GetLanguageWord(row.Desc, tables->DisplayLanguage()));
    ShowEquip(message.param1);
}
