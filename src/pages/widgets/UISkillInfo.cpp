/*
 * Shows an owned skill's card progress, looked up by skill number or through the character that
 * has it equipped. SetInfoByCharacter settles which skill it is and whether to show the widget,
 * then leaves the filling to SetInfo. The upgrade figures stay in public fields and change only
 * when an owned skill is shown.
 */
#include "pages/widgets/UISkillInfo.h"

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"

void UISkillInfo::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    skillicon = shell::Bind<eng::Image>(g, "skillicon");
    CurrentFillAmount = shell::Bind<eng::Image>(g, "CurrentFillAmount");
    CardAmount = shell::Bind<eng::Text>(g, "CardAmount");
    StarTurnOnAvailableList = cards::CollectStars(shell::BindObject(g, "StarTurnOn"));
}

void UISkillInfo::Awake() {
    BindWidgets();
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

void UISkillInfo::SetInfoByCharacter(int characterNo) {
    const UserCharacterInfo* owned = UserDataManager::instance()->GetCharacterInfo(characterNo);
    if (!owned || owned->skill01 <= 0) {
        gameObject().SetActive(false);
        return;
    }
    // SetInfo can hide the widget but does not show it, so it is switched on here first; a skill
    // without a saved record still hides it again.
    gameObject().SetActive(true);
    SetInfo(owned->skill01);
}

void UISkillInfo::SetInfo(int skillNo) {
    BindWidgets();
    const UserSkillInfo* owned = UserDataManager::instance()->GetSkillInfo(skillNo);
    if (!owned) {
        gameObject().SetActive(false);
        return;
    }
    const auto* list = TableManager::instance()->SkillList.Find(skillNo);
    // The picture comes from the skill's first row whatever the owned level; without rows the
    // sprite name is empty.
    if (skillicon) skillicon->SetSprite(list && !list->empty() ? list->front().UI : std::string());
    const cards::Gauge g = cards::GaugeOf(owned->amount, owned->lv, list, "/");
    cards::SetGauge(CardAmount, CurrentFillAmount, g);
    upgradeNeedAmount = g.need;
    upgradeResAmount = g.price;
    upgradeEnable = g.enough;
    cards::ShowStars(StarTurnOnAvailableList, owned->lv);
}
