/*
 * Loads the board through two independent requests: one for the player's own rank, which fills the
 * panel, and one for page 0, which starts itemList afresh. Dragging then appends further pages to
 * the same vector, which the list view reads through a pointer. requested_ and lastRequestTime
 * decide whether an opening reuses the rows, generation_ drops outdated page answers, and the
 * active state of the loading object doubles as the busy flag that blocks a second page request.
 */
#include "online/ranking/UIPopup_Ranking.h"

#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "flow/shell/WidgetBind.h"
#include "online/rank/RankDataManager.h"
#include "online/ranking/RankingPorts.h"
#include "online/ranking/UIRankScoreInfo.h"
#include "online/ranking/UIScrollItem_RankItem.h"
#include "online/ranking/UIScrollView_Rank.h"

void UIPopup_Ranking::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    myRankInfo = shell::Bind<UIScrollItem_RankItem>(gameObject(), "MyRank");
    rankScoreInfo = shell::Bind<UIRankScoreInfo>(gameObject(), "RankScoreInfo");
    scrollViewRank = shell::Bind<UIScrollView_Rank>(gameObject(), "List");
    error = shell::BindObject(gameObject(), "Error");
    loading = shell::BindObject(gameObject(), "Loading");
    shell::Show(error, false);
    shell::Show(loading, false);
}

void UIPopup_Ranking::Awake() {
    UIPopup::Awake();
    BindWidgets();
}

void UIPopup_Ranking::InitList() {
    BindWidgets();
    if (!scrollViewRank) return;
    scrollViewRank->InitList();
    // The callbacks hold a weak reference because the list keeps them; a drag after the popup is
    // gone then does nothing.
    eng::WeakRef<UIPopup_Ranking> self(this);
    scrollViewRank->SetPageCallback(
        [self] {
            if (auto* p = self.get()) p->ShowPrevPage();
        },
        [self] {
            if (auto* p = self.get()) p->ShowNextPage();
        });
}

double UIPopup_Ranking::Now() const { return world().time().realtimeSinceStartup(); }

bool UIPopup_Ranking::Loading() const { return loading && loading->activeSelf(); }

void UIPopup_Ranking::ShowLoading(bool show) { shell::Show(loading, show); }

void UIPopup_Ranking::SetRankPointInfo() {
    if (rankScoreInfo) rankScoreInfo->SetInfo();
}

// Builds the panel row from the rank manager's current values and the saved profile. It runs once
// at opening with what is known already and again when the rank answer comes. Without a rank
// manager, rank and score are 0.
void UIPopup_Ranking::FillMyRow() {
    RankDataManager* rank = RankingPorts::Rank();
    UserDataManager* udm = UserDataManager::instance();
    HighscoreRankUserInfo me;
    me.Rank = rank ? rank->GetMyRank() : 0;
    me.Score = rank ? rank->GetMyScore() : 0;
    me.UserName = udm->GetNickName();
    me.CountryCode = udm->GetCountryCode();
    if (myRankInfo) myRankInfo->SetRankInfo(me);
}

void UIPopup_Ranking::ShowRankData() {
    BindWidgets();
    FillMyRow();
    // Every opening: the points follow the online configuration, which may have changed.
    SetRankPointInfo();
    // Only the requests are skipped for a recent board; the panel and the points above are already
    // refreshed. A board asked for at 100 s is reused at 119 s and loaded again at 120 s.
    if (requested_ && Now() - lastRequestTime < kKeepSeconds) return;
    RankDataManager* rank = RankingPorts::Rank();
    if (!rank) {
        shell::Show(error, true);
        return;
    }
    const std::string key = UserDataManager::instance()->GetFullUserKey();
    eng::WeakRef<UIPopup_Ranking> self(this);
    // This answer is not tied to a generation: it touches only the player's panel, so it is still
    // used after the popup closes or a newer board is requested.
    rank->RequestGetMyRank(key, [self](int) {
        UIPopup_Ranking* p = self.get();
        if (!p) return;
        p->FillMyRow();
        UIMessage m;
        m.messageID = UIMessageDefine::MyRankLoad;
        UIMessageProcess::instance()->ProcessMessage(m);
    });

    // Marked before the answer arrives, so opening again while the load is under way does not send
    // it twice. ClosePopup and a failed answer take the mark back.
    lastRequestTime = Now();
    requested_ = true;
    if (scrollViewRank) scrollViewRank->gameObject().SetActive(false);
    ShowLoading(true);
    currentPage = 0;
    itemList.clear();
    // The new number makes page answers still on their way from earlier requests fail the
    // comparison in their callbacks, so they cannot add rows to the emptied list.
    const uint64_t generation = ++generation_;
    rank->RequestGetRankList(key, 0, [self, generation](const HighscoreRankInfo* page) {
        UIPopup_Ranking* p = self.get();
        if (!p || generation != p->generation_) return;
        p->ShowLoading(false);
        if (!page) {
            shell::Show(p->error, true);
            // Nothing arrived: the next opening asks again instead of keeping an empty board.
            p->requested_ = false;
            return;
        }
        p->currentPage = page->pageCurrent;
        p->maxPage = page->pageMax;
        if (p->scrollViewRank) p->scrollViewRank->gameObject().SetActive(true);
        p->itemList.insert(p->itemList.end(), page->rankUserList.begin(), page->rankUserList.end());
        // The list gets the address of itemList, so later pages must be added to this same vector;
        // ShowNextPage then only has to call UpdateRankInfo.
        if (p->scrollViewRank) p->scrollViewRank->SetRankInfo(&p->itemList);
        shell::Show(p->error, false);
    });
}

void UIPopup_Ranking::ShowNextPage() {
    // Pages count from 0, so the configured maximum is a number of pages: with 5, pages 0 to 4 can
    // be loaded and a drag on page 4 ends here.
    if (currentPage + 1 >= GameConfig::instance()->RankingMaxPage()) return;
    if (Loading()) return;
    if (!scrollViewRank || !scrollViewRank->gameObject().activeSelf()) return;
    const int next = currentPage + 1;
    // maxPage is the index of the last page in the latest answer, so a page equal to it is still
    // asked for.
    if (next > maxPage) {
        currentPage = maxPage;
        return;
    }
    RankDataManager* rank = RankingPorts::Rank();
    if (!rank) return;
    ShowLoading(true);
    const uint64_t generation = ++generation_;
    eng::WeakRef<UIPopup_Ranking> self(this);
    rank->RequestGetRankList(UserDataManager::instance()->GetFullUserKey(), next,
                             [self, generation](const HighscoreRankInfo* page) {
                                 UIPopup_Ranking* p = self.get();
                                 if (!p || generation != p->generation_) return;
                                 p->ShowLoading(false);
                                 // A page that did not come is asked again by the next drag.
                                 if (!page) return;
                                 // The page counter moves only with an answer that came, so after
                                 // a failure the same page is next in line.
                                 p->currentPage = page->pageCurrent;
                                 p->maxPage = page->pageMax;
                                 p->itemList.insert(p->itemList.end(), page->rankUserList.begin(),
                                                    page->rankUserList.end());
                                 if (p->scrollViewRank) p->scrollViewRank->UpdateRankInfo();
                             });
}

void UIPopup_Ranking::ClosePopup() {
    if (!Loading()) return;
    // A load under way when the popup closes is dropped: the board is asked for anew on the
    // next opening, or the page on the next drag.
    ++generation_;
    ShowLoading(false);
    // With rows loaded, only the page under way is lost and the board stays usable for its
    // remaining time. With none, the first page never came and the next opening must ask again.
    if (itemList.empty()) requested_ = false;
}

void UIPopup_Ranking::UpdateMyInfo(const std::string& userKey) {
    // A board that is too old is loaded again at the next opening, so its rows are not worth
    // changing.
    if (!requested_ || Now() - lastRequestTime >= kKeepSeconds) return;
    RankDataManager* rank = RankingPorts::Rank();
    if (!rank) return;
    for (HighscoreRankUserInfo& row : itemList)
        if (row.Rank == rank->GetMyRank() && row.UserKey == userKey) {
            row.UserName = UserDataManager::instance()->GetNickName();
            return;
        }
}
