/*
 * Draws one skill entry from the saved data and handles equipping and upgrading it. InitItem must
 * come first: it stores the table row whose SkillNo the lookups use. RefreshItem then decides
 * whether the entry is visible, and fills the owner badge, the gauge or price, and the stars.
 * Equip, EquipCancel and OnUpgrade change the saved data, and attachCharacter mirrors the owner
 * found or set last.
 */
#include "pages/upgrade/UIScrollItem_Skill.h"

#include <string>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/upgrade/UpgradePurchase.h"
#include "pages/widgets/CardRules.h"

void UIScrollItem_Skill::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& g = gameObject();
    select = shell::BindObject(g, "select");
    skill = shell::Bind<eng::Image>(g, "skill");
    character = shell::BindObject(g, "character");
    character_Icon = shell::Bind<eng::Image>(g, "character/Icon");
    UpgradeAvailable = shell::BindObject(g, "UpgradeAvailable");
    UpgradePrice = shell::Bind<eng::Text>(g, "UpgradeAvailable/Price");
    UnAvailable = shell::BindObject(g, "UnAvailable");
    CurrentFillAmount = shell::Bind<eng::Image>(g, "UnAvailable/Fill");
    CurrentCount = shell::Bind<eng::Text>(g, "UnAvailable/Amount");
    StarTurnOnAvailable = shell::BindObject(g, "Stars");
    StarTurnOnAvailableList = cards::CollectStars(StarTurnOnAvailable);
}

void UIScrollItem_Skill::Awake() {
    BindWidgets();
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

void UIScrollItem_Skill::InitItem(const TableSkillInfo& row) {
    BindWidgets();
    info = row;
    if (skill) skill->SetSprite(row.UI);
}

void UIScrollItem_Skill::ShowOwner(int characterNo) {
    // A number of 0 or below means no owner: the badge is hidden and its icon left as it was.
    shell::Show(character, characterNo > 0);
    if (characterNo > 0 && character_Icon) character_Icon->SetSprite(TableManager::instance()->GetCharacterUI(characterNo));
}

void UIScrollItem_Skill::RefreshItem() {
    BindWidgets();
    UserDataManager* data = UserDataManager::instance();
    const UserSkillInfo* owned = data->GetSkillInfo(info.SkillNo);
    // Set on every refresh, so an entry hidden earlier comes back once the skill is owned. For an
    // unowned skill nothing further is updated.
    gameObject().SetActive(owned != nullptr);
    if (!owned) return;
    attachCharacter = data->GetSkillAttachCharacter(info.SkillNo);
    ShowOwner(attachCharacter);
    const cards::Gauge g = cards::GaugeOf(owned->amount, owned->lv, TableManager::instance()->SkillList.Find(info.SkillNo), "/");
    upgradeEnable = g.enough;
    if (!g.isMax) {
        upgradeNeedAmount = g.need;
        upgradeResAmount = g.price;
    }
    shell::Show(UpgradeAvailable, g.enough);
    shell::Show(UnAvailable, !g.enough);
    if (g.enough) {
        if (UpgradePrice) UpgradePrice->SetText(std::to_string(g.price));
    } else {
        cards::SetGauge(CurrentCount, CurrentFillAmount, g);
    }
    cards::ShowStars(StarTurnOnAvailableList, owned->lv);
}

void UIScrollItem_Skill::SetSelect(bool flag) {
    shell::Show(select, flag);
    if (flag) {
        // Grows from the current scale, while deselecting sets 1 outright. Pass true once per
        // selection: 1 becomes 1.2, and a second call would make it 1.44.
        const eng::Vec3 s = gameObject().localScale();
        gameObject().SetLocalScale({s.x * 1.2f, s.y * 1.2f, s.z * 1.2f});
    } else {
        gameObject().SetLocalScale({1, 1, 1});
    }
}

void UIScrollItem_Skill::SetEmpty() {
    shell::Show(select, false);
    shell::Show(character, false);
}

void UIScrollItem_Skill::EquipCancel() {
    UserDataManager::instance()->DetachSkill(info.SkillNo);
    shell::Show(character, false);
    // Cleared so that equipping the same character again gets past the early return in Equip.
    attachCharacter = 0;
}

void UIScrollItem_Skill::Equip(int characterNo) {
    if (characterNo == attachCharacter) return;
    UserDataManager* data = UserDataManager::instance();
    // The previous owner's league teams change too: it is left without this skill.
    const int previousOwner = data->GetSkillAttachCharacter(info.SkillNo);
    // The owner has to be read above, before this call removes the link. If the skill goes from
    // character 2 to 5, previousOwner is 2, and both checks at the end run after the new link has
    // been made.
    data->DetachSkill(info.SkillNo);
    attachCharacter = characterNo;
    data->AttachSkill(characterNo, info.SkillNo);
    ShowOwner(characterNo);
    data->CheckBattleModeSkillChange(info.SkillNo);
    if (previousOwner > 0) data->CheckBattleModeCharacterChange(previousOwner);
}

void UIScrollItem_Skill::OnUpgrade() {
    if (!upgradeEnable) return;
    const int skillNo = info.SkillNo;
    const int need = upgradeNeedAmount;
    UserDataManager* data = UserDataManager::instance();
    const bool done = upgrade::Buy(
        upgradeResAmount, false, [skillNo] { return upgrade::CanRaiseSkill(skillNo); },
        [data, skillNo, need] { return data->UpgradeSkillLv(skillNo, need); });
    // Runs after a failed purchase too, since the saved data may no longer match what is drawn.
    RefreshItem();
    if (!done) return;
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_Upgrade(3, skillNo);
    upgrade::CountUpgrade();
    data->CheckBattleModeSkillChange(skillNo);
}
