/*
 * Runs a purchase in a fixed order: card check, payment, raise, and a refund if the raise fails.
 * The purchase does not know what is being raised, as the caller passes in both the check and the
 * raise. The card checks here use the same gauge calculation as the weapon panel, so its button
 * and the purchase follow one rule.
 */
#include "pages/upgrade/UpgradePurchase.h"

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "pages/widgets/CardRules.h"

namespace upgrade {

bool Buy(int price, bool free, const std::function<bool()>& canRaise, const std::function<bool()>& raise) {
    if (!canRaise()) {
        eng::Log::Warning("Upgrade refused: the saved cards do not reach the next level");
        return false;
    }
    UserDataManager* data = UserDataManager::instance();
    // With no UI manager the purchase still goes through, just without the notice and the gold
    // display.
    UIManager* ui = UIManager::IsInstance() ? UIManager::instance() : nullptr;
    const bool pay = !free && price > 0;
    // Held until the function returns, so a refund falls within the same step as the payment.
    const auto step = data->BeginStep();  // the gold and the level in one save
    if (pay) {
        // The balance is compared first, so UseGold is not called when gold is short: 499 gold
        // against a price of 500 goes straight to the notice.
        if (data->GetGold() < price || !data->UseGold(price)) {
            if (UIPopupManager* popups = ui ? ui->GetPopup() : nullptr)
                popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kTooLittleGoldWord);
            return false;
        }
        // The display is given the change and not the new balance: -500 here for a price of 500,
        // and +500 on a refund.
        if (UIGoldGem* gold = ui ? ui->GetGoldGem() : nullptr) gold->RefreshGold(-price);
    }
    if (raise()) return true;
    eng::Log::Error("Upgrade failed after the check; the gold is given back");
    if (pay) {
        data->AddGold(price);
        if (UIGoldGem* gold = ui ? ui->GetGoldGem() : nullptr) gold->RefreshGold(price);
    }
    return false;
}

bool CanRaiseCharacter(int characterNo) {
    const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo);
    return c && cards::GaugeOf(c->amount, c->lv, TableManager::instance()->CharacterUpgradeList.Find(characterNo), "/")
                    .enough;
}

bool CanRaiseWeapon(int characterNo) {
    const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo);
    const TableManager* tables = TableManager::instance();
    const TableCharacterInfo* row = tables->GetCharacterInfo(characterNo);
    // Weapon levels are listed by weapon number, so the character's table row is needed to find
    // the list.
    return c && row && cards::GaugeOf(c->weaponAmount, c->weaponLv, tables->WeaponList.Find(row->WeaponNo), "/").enough;
}

bool CanRaiseSkill(int skillNo) {
    const UserSkillInfo* s = UserDataManager::instance()->GetSkillInfo(skillNo);
    return s && cards::GaugeOf(s->amount, s->lv, TableManager::instance()->SkillList.Find(skillNo), "/").enough;
}

void CountUpgrade() {
    UserDataManager* data = UserDataManager::instance();
    data->UpdateDailyMissionRecord(DailyMissionType::upgrade, 1);
    data->UpdateAchievementRecord(AchieveType::Upgrade, 1);
}

}  // namespace upgrade
