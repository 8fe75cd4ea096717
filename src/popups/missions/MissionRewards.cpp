/*
 * Pays gold and gems into the save first and refreshes the currency display after, while a chest
 * is opened into a pick list that goes to the chest popup together with the caller's model.
 */
#include "popups/missions/MissionRewards.h"

#include "core/UIConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/FindChestList.h"
#include "data/tables/TableManager.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

namespace missions {

bool PayReward(GameItemType type, int item, int amount, eng::GameObject* chestModel) {
    UserDataManager* data = UserDataManager::instance();
    UIGoldGem* currency = UIManager::instance()->GetGoldGem();
    switch (type) {
        case GameItemType::gem:
            data->AddGem(amount);
            // The display is optional: without one the amount is still added.
            if (currency) currency->RefreshGem(amount);
            return true;
        case GameItemType::gold:
            data->AddGold(amount);
            if (currency) currency->RefreshGold(amount);
            return true;
        case GameItemType::chest: {
            TableManager* tables = TableManager::instance();
            const TableChestInfo* chest = tables->GetChestInfo(item);
            // Checked before the chest is opened, because the pick counts and goods below are read
            // from this row.
            if (!chest) {
                eng::Log::Warning("PayReward: no chest " + std::to_string(item) + " in the chest table");
                return false;
            }
            FindChestList list;
            list.list = tables->OpenChest2(item, 0, false);
            list.pickCount = chest->pickCount;
            list.adsPickCount = chest->adsPickCount;
            list.goods = chest->goods;
            if (UIPopupManager* popups = UIManager::instance()->GetPopup())
                popups->OpenPopup_ChestOpen2(list, chestModel, {});
            return true;
        }
        default: return false;
    }
}

const char* CurrencyIcon(GameItemType type) {
    const UIConfig* config = UIConfig::instance();
    // Every kind but gem gets the gold icon. The pointer may lead into the config's own string, so
    // use it at once and do not keep it.
    if (type == GameItemType::gem) return config->gemIcon.empty() ? "Goods_Gem" : config->gemIcon.c_str();
    return config->goldIcon.empty() ? "Goods_Gold" : config->goldIcon.c_str();
}

}  // namespace missions
