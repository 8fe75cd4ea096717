#pragma once
// The board of one league mode (relay 4, three-against-three 5, survival 6): the player's
// standing in a panel, the rows around the player's in a recycling list loaded page by page as
// the user drags on past either end, a notice instead when no season runs or the player has no
// league, and the team of a row in a detail box while the row is held down. Each mode's board
// (in the league front) is reused for 60 seconds with the range of pages loaded for it.
//
// One page request runs at a time: a page that failed is asked again by the next drag, and a
// page still on its way when the popup closes is waited for before the board is loaded anew.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/types/GameMode.h"
#include "engine/time/Coroutine.h"
#include "flow/shell/UIPopup.h"
#include "online/league/BattleModeRankUserInfo.h"

struct BattleModeData;
class UIPop_RankUserDetailInfo;
class UIScrollItem_RankBattleModeItem;
class UIScrollView_RankBattleMode;
namespace eng {
class GameObject;
}

class UIPopup_RankingBattleMode : public UIPopup {
public:
    static constexpr double kKeepSeconds = 60;
    static constexpr float kUnlockSeconds = 10;

    void InitList();
    void ShowRankData(GameMode mode);
    void ShowPrevPage();
    void ShowNextPage();
    void UpdateMyInfo(const std::string& userID);
    void OnMessage(const UIMessage& message) override;
    void ClosePopup() override;

    // What the board shows now, for checks.
    int minPage() const { return currentMinPage; }
    int maxLoadedPage() const { return currentMaxPage; }
    bool pageRequestRunning() const { return requestInFlight_; }
    UIScrollView_RankBattleMode* list() const { return scrollViewRank; }
    UIPop_RankUserDetailInfo* detailBox() const { return userDetailInfo; }

    void Awake() override;

private:
    // What the popup remembers of each mode's board.
    struct Board {
        bool requested = false;  // a board is loaded (or on its way) since lastRequestTime
        double lastRequestTime = 0;
        int minPage = 0, maxPage = 0;
    };

    void BindWidgets();
    BattleModeData* Data() const;
    Board& board() { return boards_[static_cast<size_t>(currentMode) - 4]; }
    double Now() const;
    bool Loading() const;
    void ShowLoading(bool show);
    void ShowList(bool show);
    bool ListShown() const;
    void RequestAnew();
    void RequestRankList();
    void UseCachedBoard();
    void RequestPage(int page, int pageDir);
    void StartUnlockTimer();
    void SendMyRankLoaded();
    void FillMyRow();
    int MyRowIndex() const;
    eng::Task UnlockLater();

    UIScrollItem_RankBattleModeItem* myRankInfo = nullptr;
    UIScrollView_RankBattleMode* scrollViewRank = nullptr;
    eng::GameObject* error = nullptr;
    eng::GameObject* loading = nullptr;
    float DetailBoxHeight(float rowY) const;

    UIPop_RankUserDetailInfo* userDetailInfo = nullptr;
    eng::GameObject* noLeagueNotice = nullptr;
    eng::GameObject* seasonCloseNotice = nullptr;
    std::vector<BattleModeRankUserInfo>* itemList = nullptr;
    int currentPage = 0;
    int currentMinPage = 0;
    int currentMaxPage = 0;
    int maxPage = 999999;
    eng::Coroutine requestWaitCo;
    GameMode currentMode = GameMode::Mode_BattleNew;

    std::array<Board, 3> boards_{};
    uint64_t generation_ = 0;      // answers to requests of an older generation are dropped
    bool requestInFlight_ = false; // a board page is on its way (the league front writes it in)
    bool layoutPending_ = false;   // a page came and waits to be laid out
    bool reloadWhenIdle_ = false;  // load the board anew once the page on its way has landed
    bool bound_ = false;
};
