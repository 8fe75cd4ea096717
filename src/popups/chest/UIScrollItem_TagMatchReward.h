#pragma once
// One row of the tag-match reward list: the reward's name, its chest model, the number of chests
// and the gold a won tag match of that team size pays.
#include "data/tables/TableTagMatchRewardInfo.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Text;
}

class UIScrollItem_TagMatchReward : public eng::Component {
public:
    void InitItem(const TableTagMatchRewardInfo& row);
    void RefreshItem() {}
    const TableTagMatchRewardInfo& Info() const { return info; }

    void Awake() override;

private:
    void BindWidgets();

    eng::Text* rewardName = nullptr;
    eng::GameObject* Goods = nullptr;
    eng::Text* rewardChestAmount = nullptr;
    eng::Text* rewardGold = nullptr;
    TableTagMatchRewardInfo info;
    bool bound_ = false;
};
