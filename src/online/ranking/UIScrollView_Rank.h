#pragma once
// The highscore board's list: rows of the rank server, more asked for when the user drags on
// past the last loaded row.
#include <functional>
#include <vector>

#include "online/rank/HighscoreRankUserInfo.h"
#include "online/ranking/BaseController.h"

class UIScrollView_Rank : public BaseController<HighscoreRankUserInfo> {
public:
    using Action = std::function<void()>;

    void InitList() {}
    void SetPageCallback(Action prev, Action next) {
        requestPrevPage = std::move(prev);
        requestNextPage = std::move(next);
    }
    // Shows this very list from the top.
    void SetRankInfo(std::vector<HighscoreRankUserInfo>* list) { SetCellData(list); }
    // Rows were appended: they show below, the scroll position stays.
    void UpdateRankInfo() { UpdateData(); }

    void SetEmptyItemPrev() override {
        if (requestPrevPage) requestPrevPage();
    }
    void SetEmptyItemNext() override {
        if (requestNextPage) requestNextPage();
    }

private:
    Action requestPrevPage;
    Action requestNextPage;
};
