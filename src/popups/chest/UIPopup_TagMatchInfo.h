#pragma once
// The tag-match reward list: one row per team size of the tag-match reward table, in table order,
// built once at start-up and never changed afterwards (a later language change shows at the next
// start).
#include <vector>

#include "flow/shell/UIPopup.h"

class UIScrollItem_TagMatchReward;
namespace eng {
class GameObject;
}

class UIPopup_TagMatchInfo : public UIPopup {
public:
    void InitList();
    const std::vector<UIScrollItem_TagMatchReward*>& rows() const { return itemList; }

    // {"row": template, "rowStep": y}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    eng::GameObject* contentsParent = nullptr;
    std::vector<UIScrollItem_TagMatchReward*> itemList;
    std::string rowTemplate_ = "ui/popups/chest/TagMatchRewardRow";
    float rowStep_ = 52;
    bool built_ = false;
};
