/*
 * Keeps the names read by Load and turns the goods path into an object in Start, so Load has to
 * come first.
 */
#include "core/UIConfig.h"

#include <nlohmann/json.hpp>

void UIConfig::Load(const nlohmann::json& values) {
    gemIcon = values.value("gemIcon", gemIcon);
    goldIcon = values.value("goldIcon", goldIcon);
    freeCardGoodsPath = values.value("freeCardGoods", freeCardGoodsPath);
}

void UIConfig::Start() {
    // An object given earlier through SetFreeCardGoods wins over the path.
    if (freeCardGoods_ || freeCardGoodsPath.empty()) return;
    eng::GameObject* g = gameObject().FindChild(freeCardGoodsPath);
    freeCardGoods_ = g ? g : world().Find(freeCardGoodsPath);
}
