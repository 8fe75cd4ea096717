#pragma once
// The world-tour round list: one item per round of the world-tour table, a vertical snapping
// list whose centred round is the selected one, announced with WorldTourRoundChange.
#include <vector>

#include "pages/widgets/UIScrollViewBase.h"

class UIScrollItem_WorldTourRound;

class UIScrollView_WorldTourRound : public UIScrollViewBase {
public:
    void InitList();
    eng::GameObject* GetSelectItem(int index) override;
    void ChangeSelectItem(int idx) override;
    void SetRoundPosition(int round, int offset);
    eng::GameObject* GetStartEnableRound();
    const std::vector<UIScrollItem_WorldTourRound*>& items() const { return itemList; }

    void OnEnable() override;

private:
    eng::Task SetCurrentRoundPosition(int round, int offset);

    std::vector<UIScrollItem_WorldTourRound*> itemList;
    eng::Coroutine positionCo_;
};
