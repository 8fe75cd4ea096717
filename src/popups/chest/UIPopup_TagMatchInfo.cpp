/*
 * Builds a column of reward rows from the tag-match table, one template instance per entry,
 * centred on the parent object. Awake has to bind that parent before InitList can build.
 */
#include "popups/chest/UIPopup_TagMatchInfo.h"

#include <nlohmann/json.hpp>

#include <string>

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "flow/shell/WidgetBind.h"
#include "popups/chest/UIScrollItem_TagMatchReward.h"

void UIPopup_TagMatchInfo::Load(const nlohmann::json& values) {
    rowTemplate_ = values.value("row", rowTemplate_);
    rowStep_ = values.value("rowStep", rowStep_);
}

void UIPopup_TagMatchInfo::Awake() {
    UIPopup::Awake();
    contentsParent = shell::BindObject(gameObject(), "Rows");
}

void UIPopup_TagMatchInfo::InitList() {
    // A call before the parent is bound returns without setting built_, so a later call can still
    // build the list.
    if (built_ || !contentsParent) return;
    built_ = true;
    const auto& table = TableManager::instance()->TagMatchRewardList;
    // Half the column's height: 4 rows at a step of 52 start at 3 * 52 / 2 = 78 and go on at 26,
    // -26 and -78.
    const float top = (static_cast<float>(table.size()) - 1) * rowStep_ / 2;
    for (const auto& [no, row] : table) {
        eng::GameObject* made = eng::Templates::Instantiate(world(), rowTemplate_, contentsParent);
        auto* item = made ? made->GetComponent<UIScrollItem_TagMatchReward>() : nullptr;
        if (!item) {
            eng::Log::Error("UIPopup_TagMatchInfo: the row template " + rowTemplate_ + " has no row");
            return;
        }
        made->SetName("Row" + std::to_string(itemList.size()));
        made->SetLocalPosition({0, top - static_cast<float>(itemList.size()) * rowStep_, 0});
        item->InitItem(row);
        made->SetActive(true);
        itemList.push_back(item);
    }
}
