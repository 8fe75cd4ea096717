#pragma once
// The global board of rank points: the player's own rank and score in a panel, the board's rows
// in a recycling list loaded page by page from the top as the user drags on past the last row,
// an error object when the first page fails, and the table of points a win earns per mode. The
// board loaded is kept for 20 seconds of real time.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/shell/UIPopup.h"
#include "online/rank/HighscoreRankInfo.h"

class UIRankScoreInfo;
class UIScrollItem_RankItem;
class UIScrollView_Rank;
namespace eng {
class GameObject;
}

class UIPopup_Ranking : public UIPopup {
public:
    static constexpr double kKeepSeconds = 20;

    // Once at start-up, while the popup is still hidden.
    void InitList();
    // Each time the popup opens.
    void ShowRankData();
    // After the rank server took a new nickname: the cached own row (under its old key) takes it.
    void UpdateMyInfo(const std::string& userKey);
    void ShowPrevPage() {}  // the board starts at page 0 and grows downward
    void ShowNextPage();
    void ClosePopup() override;

    const std::vector<HighscoreRankUserInfo>& rows() const { return itemList; }
    int page() const { return currentPage; }
    UIScrollView_Rank* list() const { return scrollViewRank; }

    void Awake() override;

private:
    void BindWidgets();
    void SetRankPointInfo();
    void FillMyRow();
    bool Loading() const;
    void ShowLoading(bool show);
    double Now() const;

    UIScrollItem_RankItem* myRankInfo = nullptr;
    UIRankScoreInfo* rankScoreInfo = nullptr;
    UIScrollView_Rank* scrollViewRank = nullptr;
    eng::GameObject* error = nullptr;
    eng::GameObject* loading = nullptr;
    std::vector<HighscoreRankUserInfo> itemList;
    int currentPage = 0;
    int maxPage = 999999;
    double lastRequestTime = 0;
    bool requested_ = false;   // lastRequestTime holds a board that arrived (or is arriving)
    uint64_t generation_ = 0;  // answers to requests of an older generation are dropped
    bool bound_ = false;
};
