#pragma once
// The league board's list: rows around the player's, more asked for when the user drags on past
// either end; it can be locked while a page loads, and lays a page out a second after it came.
#include <functional>
#include <vector>

#include "engine/time/Coroutine.h"
#include "online/league/BattleModeRankUserInfo.h"
#include "online/ranking/BaseController.h"

class UIScrollView_RankBattleMode : public BaseController<BattleModeRankUserInfo> {
public:
    using Action = std::function<void()>;
    static constexpr float kLayoutWaitSeconds = 1;

    void InitList() {}
    void SetPageCallback(Action prev, Action next) {
        requestPrevPage = std::move(prev);
        requestNextPage = std::move(next);
    }
    void SetRankInfo(std::vector<BattleModeRankUserInfo>* list) { SetCellData(list); }
    void Refresh() { UpdateData(); }
    // Row index second in view, the row before it at the top.
    void MovePosition(int index) { MoveNextPosition(index); }
    void ScrollLock(bool stop);
    bool locked() const { return !scrollEnable; }
    // A second after a page came below (or above, amount rows in front): lay it out and unlock.
    void UpdateNextPageInfo(Action done);
    void UpdatePrevPageInfo(int amount, Action done);
    // Ends a layout wait under way (the popup closes).
    void StopWaits() { layoutWait_.Stop(); }

    void SetEmptyItemPrev() override {
        if (requestPrevPage) requestPrevPage();
    }
    void SetEmptyItemNext() override {
        if (requestNextPage) requestNextPage();
    }

private:
    eng::Task LayOutLater(int amount, bool prev, Action done);

    Action requestPrevPage;
    Action requestNextPage;
    eng::Coroutine layoutWait_;
};
