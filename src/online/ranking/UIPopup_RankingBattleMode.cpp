/*
 * Shows a league board whose rows belong to the league front; itemList only points into them.
 * ShowRankData picks the mode, then either reuses the loaded rows or asks first for the player's
 * rank and then for the page that rank is on. Drags extend the range from currentMinPage to
 * currentMaxPage at either end. requestInFlight_ and layoutPending_ keep page loads from
 * overlapping, while generation_ makes answers from before a close or a newer request count as
 * outdated.
 */
#include "online/ranking/UIPopup_RankingBattleMode.h"

#include <algorithm>

#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "flow/shell/WidgetBind.h"
#include "online/league/BattleModeComs.h"
#include "online/ranking/RankingPorts.h"
#include "online/ranking/UIPop_RankUserDetailInfo.h"
#include "online/ranking/UIScrollItem_RankBattleModeItem.h"
#include "online/ranking/UIScrollView_RankBattleMode.h"

namespace {

const std::string& MyKey() { return UserDataManager::instance()->GetUserKeyVer2(); }

// Guards board(), which subtracts 4 from the mode to index an array of three; another mode would
// reach outside it.
bool IsLeagueMode(GameMode mode) {
    return mode == GameMode::Mode_BattleNew || mode == GameMode::Mode_Battle3VS3 ||
           mode == GameMode::Mode_BattleSurvival;
}

}  // namespace

void UIPopup_RankingBattleMode::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    myRankInfo = shell::Bind<UIScrollItem_RankBattleModeItem>(self, "MyRank");
    scrollViewRank = shell::Bind<UIScrollView_RankBattleMode>(self, "List");
    error = shell::BindObject(self, "Error");
    loading = shell::BindObject(self, "Loading");
    userDetailInfo = shell::Bind<UIPop_RankUserDetailInfo>(self, "DetailBox");
    noLeagueNotice = shell::BindObject(self, "NoLeagueNotice");
    seasonCloseNotice = shell::BindObject(self, "SeasonCloseNotice");
    shell::Show(error, false);
    shell::Show(loading, false);
    if (userDetailInfo) shell::Show(&userDetailInfo->gameObject(), false);
}

void UIPopup_RankingBattleMode::Awake() {
    UIPopup::Awake();
    BindWidgets();
}

void UIPopup_RankingBattleMode::InitList() {
    BindWidgets();
    if (scrollViewRank) {
        scrollViewRank->InitList();
        eng::WeakRef<UIPopup_RankingBattleMode> self(this);
        scrollViewRank->SetPageCallback(
            [self] {
                if (auto* p = self.get()) p->ShowPrevPage();
            },
            [self] {
                if (auto* p = self.get()) p->ShowNextPage();
            });
    }
    shell::Show(noLeagueNotice, false);
    shell::Show(seasonCloseNotice, false);
}

// The result is the league front's own data, not a copy: clearing or reordering rankList and
// setting myRank here changes it for other users of that front too. Null when there is no front or
// no data for the mode.
BattleModeData* UIPopup_RankingBattleMode::Data() const {
    BattleModeComs* league = RankingPorts::League();
    return league ? league->GetData(currentMode) : nullptr;
}

double UIPopup_RankingBattleMode::Now() const { return world().time().realtimeSinceStartup(); }
bool UIPopup_RankingBattleMode::Loading() const { return loading && loading->activeSelf(); }
void UIPopup_RankingBattleMode::ShowLoading(bool show) { shell::Show(loading, show); }
void UIPopup_RankingBattleMode::ShowList(bool show) {
    if (scrollViewRank) shell::Show(&scrollViewRank->gameObject(), show);
}
bool UIPopup_RankingBattleMode::ListShown() const { return scrollViewRank && scrollViewRank->gameObject().activeSelf(); }

void UIPopup_RankingBattleMode::FillMyRow() {
    if (myRankInfo) myRankInfo->SetRankInfoMy(currentMode);
}

void UIPopup_RankingBattleMode::SendMyRankLoaded() {
    UIMessage m;
    m.messageID = UIMessageDefine::MyRankLoadBattleMode;
    UIMessageProcess::instance()->ProcessMessage(m);
}

// Finds the player by key, not by rank, because the rank stored in a row can be older than myRank.
// Returns -1 when the player is not among the loaded rows.
int UIPopup_RankingBattleMode::MyRowIndex() const {
    if (!itemList) return -1;
    const std::string& key = MyKey();
    for (size_t i = 0; i < itemList->size(); ++i)
        if ((*itemList)[i].UserID == key) return static_cast<int>(i);
    return -1;
}

void UIPopup_RankingBattleMode::ShowRankData(GameMode mode) {
    BindWidgets();
    if (!IsLeagueMode(mode)) {
        eng::Log::Error("UIPopup_RankingBattleMode: mode " + std::to_string(static_cast<int>(mode)) + " has no league");
        return;
    }
    currentMode = mode;
    BattleModeData* d = Data();
    FillMyRow();
    if (!d) {
        ShowList(false);
        shell::Show(error, true);
        return;
    }
    // Points at the vector object itself, so the pointer stays good when the rows are cleared or
    // replaced by move assignment.
    itemList = &d->rankList.rankUserList;
    // A closed season takes precedence: with both values 0 only the season notice shows, and the
    // league notice needs a running season.
    if (d->seasonState == 0 || d->leagueNo == 0) {
        ShowList(false);
        shell::Show(seasonCloseNotice, d->seasonState == 0);
        shell::Show(noLeagueNotice, d->seasonState != 0);
        return;
    }
    ShowList(true);
    shell::Show(seasonCloseNotice, false);
    shell::Show(noLeagueNotice, false);
    Board& b = board();
    // Each mode has its own time stamp, so switching between leagues within the 60 seconds does
    // not reload a board that is still fresh.
    if (b.requested && Now() - b.lastRequestTime < kKeepSeconds) UseCachedBoard();
    else RequestAnew();
}

void UIPopup_RankingBattleMode::RequestAnew() {
    BattleModeData* d = Data();
    if (!d) return;
    // The list may still show another mode's rows: it hides until this board is in.
    ShowList(false);
    ShowLoading(true);
    Board& b = board();
    b.lastRequestTime = Now();
    b.requested = true;
    if (requestInFlight_) {
        // A page of an earlier board is still on its way and the league front will write it
        // into its board: load once it has landed, so it cannot land in the new board.
        reloadWhenIdle_ = true;
        return;
    }
    // Keeps the rank from before this load, against which UseCachedBoard later works out how far
    // the player has moved.
    d->myRankPrev = d->myRank;
    const uint64_t generation = ++generation_;
    eng::WeakRef<UIPopup_RankingBattleMode> self(this);
    // The rank must come first, since its answer tells which page holds the player. The list
    // request is sent only from this callback, and not at all if the popup has closed meanwhile.
    RankingPorts::League()->RequestGetMyRank(currentMode, MyKey(), [self, generation](int) {
        UIPopup_RankingBattleMode* p = self.get();
        if (!p || generation != p->generation_) return;
        BattleModeData* data = p->Data();
        if (!data) return;
        p->FillMyRow();
        p->SendMyRankLoaded();
        p->currentPage = data->myRankPage;
        p->RequestRankList();
    });
}

void UIPopup_RankingBattleMode::RequestRankList() {
    BattleModeData* d = Data();
    if (!d) return;
    // Direction 0 loads a board from scratch, so the old rows go first. itemList points at this
    // same vector and is empty from here on.
    d->rankList.rankUserList.clear();
    ShowList(false);
    ShowLoading(true);
    const uint64_t generation = ++generation_;
    requestInFlight_ = true;
    eng::WeakRef<UIPopup_RankingBattleMode> self(this);
    const GameMode mode = currentMode;
    RankingPorts::League()->RequestGetRankList(mode, MyKey(), currentPage, 0,
                                               [self, generation](int result, BattleModeRankInfo* info) {
        UIPopup_RankingBattleMode* p = self.get();
        if (!p) return;
        // Cleared before the generation check, because even an outdated answer means the request
        // has landed. Left set, it would block further drags and reloads.
        p->requestInFlight_ = false;
        if (generation != p->generation_) {
            // The flag is taken and reset in one step, so a waiting reload starts once.
            // RequestAnew works on the mode selected now, which may differ from the one this
            // answer was for.
            if (std::exchange(p->reloadWhenIdle_, false)) p->RequestAnew();
            return;
        }
        p->ShowLoading(false);
        shell::Show(p->error, result == -1);
        if (!info) {
            // Nothing came: the next opening asks again instead of keeping an empty board.
            p->board().requested = false;
            return;
        }
        p->FillMyRow();
        // The range starts as the single page received: with page 7, the first drag upward asks
        // for 6 and the first one downward for 8. The copy in board() brings the range back when
        // the cached board is reused.
        p->currentPage = p->currentMinPage = p->currentMaxPage = info->pageCurrent;
        p->maxPage = info->pageMax;
        p->board().minPage = p->board().maxPage = info->pageCurrent;
        p->ShowList(true);
        if (!p->scrollViewRank) return;
        p->scrollViewRank->SetRankInfo(p->itemList);
        p->scrollViewRank->Refresh();
        // Positioning comes after the rows are set and refreshed, as the index refers to the new
        // rows.
        if (const int at = p->MyRowIndex(); at >= 0) p->scrollViewRank->MovePosition(at);
    });
}

// Shows the loaded rows without a request, first moving the player's row if rank or score has
// changed since. If the player is not among the rows, at is -1 and the list is shown without being
// positioned.
void UIPopup_RankingBattleMode::UseCachedBoard() {
    BattleModeData* d = Data();
    if (!d || !itemList) return;
    std::vector<BattleModeRankUserInfo>& rows = *itemList;
    int at = MyRowIndex();
    if (at >= 0 && (rows[static_cast<size_t>(at)].Rank != d->myRank || rows[static_cast<size_t>(at)].Score != d->myScore)) {
        // A match since the board came moved the player: put the row in its place by score
        // among the loaded rows, numbering them on from the first.
        const int base = rows.front().Rank;
        rows.erase(rows.begin() + at);
        BattleModeRankUserInfo me;
        UserDataManager* udm = UserDataManager::instance();
        me.UserID = MyKey();
        me.UserName = udm->GetNickName();
        me.CountryCode = udm->GetCountryCode();
        me.Score = d->myScore;
        udm->GetBattleModeCharacterInfo(currentMode, me);
        std::vector<BattleModeRankUserInfo> out;
        out.reserve(rows.size() + 1);
        int number = base;
        at = -1;
        for (BattleModeRankUserInfo& row : rows) {
            // The player goes in front of the first row with a strictly lower score, so behind
            // equal scores. Example: ranks 11 to 13 have scores 90, 80 and 70, the last being the
            // player, who now has 85. The result is 90 at 11, the player at 12 and 80 at 13.
            if (at < 0 && row.Score < d->myScore) {
                at = static_cast<int>(out.size());
                me.Rank = number++;
                d->myRank = me.Rank;
                // Negative means the player climbed: from 13 to 12 gives -1. Without an earlier
                // rank the change is 0.
                me.upDown = d->myRankPrev > 0 ? d->myRank - d->myRankPrev : 0;
                out.push_back(me);
            }
            row.Rank = number++;
            out.push_back(std::move(row));
        }
        // Assigns into the league front's vector, so itemList and the list view's pointer to it
        // stay valid.
        rows = std::move(out);
        if (at < 0) {
            // The player fell below every loaded row: the own row must show, so the board is
            // loaded anew around the player's page.
            RequestAnew();
            return;
        }
    }
    if (scrollViewRank) {
        scrollViewRank->SetRankInfo(itemList);
        scrollViewRank->Refresh();
    }
    FillMyRow();
    if (scrollViewRank && at >= 0) scrollViewRank->MovePosition(at);
    // The pages loaded for this mode's board, so that dragging asks for the next ones only.
    maxPage = d->rankList.pageMax;
    // The counters are shared by the three modes and may still hold another board's values.
    currentPage = d->myRankPage;
    currentMinPage = board().minPage;
    currentMaxPage = board().maxPage;
    SendMyRankLoaded();
}

void UIPopup_RankingBattleMode::ShowPrevPage() {
    // A drag can call this repeatedly, so it does nothing while a page is loading, on its way or
    // being laid out. The loading object alone would not do, since UnlockLater hides it while the
    // request may still be running.
    if (Loading() || !ListShown() || requestInFlight_ || layoutPending_) return;
    const int page = currentMinPage - 1;
    // Page 0 is the top of the board; from there the page before would be -1.
    if (page < 0) return;
    RequestPage(page, -1);
}

void UIPopup_RankingBattleMode::ShowNextPage() {
    if (Loading() || !ListShown() || requestInFlight_ || layoutPending_) return;
    const int page = currentMaxPage + 1;
    // maxPage is itself a page that can be asked for: with 9 as the last, a drag at page 9 would
    // need 10 and stops here.
    if (page > maxPage) return;
    RequestPage(page, 1);
}

void UIPopup_RankingBattleMode::StartUnlockTimer() {
    // The previous timer is stopped first, so an older one cannot unlock the list in the middle of
    // a newer request.
    requestWaitCo.Stop();
    requestWaitCo = StartCoroutine(UnlockLater());
}

// Gives the user the list back when an answer takes longer than 10 seconds. The request is not
// given up: requestInFlight_ stays set, so no second page is asked for, and the late answer is
// still accepted.
eng::Task UIPopup_RankingBattleMode::UnlockLater() {
    co_await eng::Wait(kUnlockSeconds);
    if (scrollViewRank) scrollViewRank->ScrollLock(false);
    ShowLoading(false);
}

// The page counters step only when the page came, so a failed page is the next one asked for.
void UIPopup_RankingBattleMode::RequestPage(int page, int pageDir) {
    BattleModeComs* league = RankingPorts::League();
    if (!league || !scrollViewRank) return;
    // Locked before sending, so the list does not scroll on while its ends are about to change.
    // The answer, the timer or ClosePopup unlocks it.
    scrollViewRank->ScrollLock(true);
    ShowLoading(true);
    StartUnlockTimer();
    const uint64_t generation = ++generation_;
    requestInFlight_ = true;
    eng::WeakRef<UIPopup_RankingBattleMode> self(this);
    league->RequestGetRankList(currentMode, MyKey(), page, pageDir,
                               [self, generation, pageDir](int, BattleModeRankInfo* info) {
        UIPopup_RankingBattleMode* p = self.get();
        if (!p) return;
        p->requestInFlight_ = false;
        if (generation != p->generation_) {
            if (std::exchange(p->reloadWhenIdle_, false)) p->RequestAnew();
            return;
        }
        // The answer is here, so the timer must not unlock the list during the layout that
        // follows.
        p->requestWaitCo.Stop();
        UIScrollView_RankBattleMode* list = p->scrollViewRank;
        if (!info) {
            p->ShowLoading(false);
            list->ScrollLock(false);
            return;
        }
        p->FillMyRow();
        p->maxPage = info->pageMax;
        // Only the end that grew moves. With pages 6 to 8 loaded, an answer for page 5 sets the
        // minimum to 5 and leaves the maximum at 8.
        if (pageDir < 0) p->currentMinPage = p->board().minPage = info->pageCurrent;
        else p->currentMaxPage = p->board().maxPage = info->pageCurrent;
        // The rows are in the board already: the list stays locked until they are laid out.
        list->ScrollLock(true);
        // The timer may have hidden the loading object before a late answer, so it is shown again
        // for the layout.
        p->ShowLoading(true);
        p->layoutPending_ = true;
        eng::WeakRef<UIPopup_RankingBattleMode> again(p);
        // Runs once the list has laid out the new rows and lets drags request pages again. It
        // holds a weak reference because the popup may be gone by then.
        auto done = [again] {
            if (auto* q = again.get()) {
                q->layoutPending_ = false;
                q->ShowLoading(false);
            }
        };
        if (pageDir < 0) list->UpdatePrevPageInfo(info->addCount, done);
        else list->UpdateNextPageInfo(done);
    });
}

void UIPopup_RankingBattleMode::ClosePopup() {
    // Whatever is under way ends here; a board whose page did not get laid out is loaded anew
    // at the next opening, and the list is never left locked.
    requestWaitCo.Stop();
    if (scrollViewRank) {
        scrollViewRank->StopWaits();
        scrollViewRank->ScrollLock(false);
    }
    // Has to come before the resets below, which clear layoutPending_ and the loading state it
    // reads. requestInFlight_ is left set on purpose: the page is still coming, and RequestAnew
    // must wait for it.
    if (requestInFlight_ || layoutPending_ || Loading()) board().requested = false;
    layoutPending_ = false;
    // Makes the answers still under way outdated, so a closed popup is not filled by them.
    ++generation_;
    ShowLoading(false);
    if (userDetailInfo) shell::Show(&userDetailInfo->gameObject(), false);
}

void UIPopup_RankingBattleMode::UpdateMyInfo(const std::string& userID) {
    BattleModeData* d = Data();
    if (!d || !itemList || !board().requested || Now() - board().lastRequestTime >= 20) return;
    // Changes the name in the league front's row directly. Both rank and key must match, and the
    // search ends at the first such row.
    for (BattleModeRankUserInfo& row : *itemList)
        if (row.Rank == d->myRank && row.UserID == userID) {
            row.UserName = UserDataManager::instance()->GetNickName();
            return;
        }
}

// At the held row's height, but never past the list's top or bottom edge: near the top the box
// would cover the title and the player's own row.
float UIPopup_RankingBattleMode::DetailBoxHeight(float rowY) const {
    const auto* box = userDetailInfo ? userDetailInfo->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    const auto* list = scrollViewRank ? scrollViewRank->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!box || !list) return rowY;
    const eng::Rect area = list->WorldRect();
    const float half = box->WorldRect().height / 2;
    // A list lower than the box has no position that fits, so the box is centred. This also keeps
    // the lower bound from exceeding the upper one, which std::clamp does not allow.
    if (area.height < 2 * half) return area.center().y;
    // The box is kept inside by half its height. With a list from 100 to 700 and a box 160 high,
    // the centre stays between 180 and 620, so a row at 650 gives 620.
    return std::clamp(rowY, area.y + half, area.yMax() - half);
}

void UIPopup_RankingBattleMode::OnMessage(const UIMessage& message) {
    if (!userDetailInfo) return;
    eng::GameObject& box = userDetailInfo->gameObject();
    if (message.messageID == UIMessageDefine::CloseRankUserDetailInfo) {
        box.SetActive(false);
        return;
    }
    if (message.messageID != UIMessageDefine::ShowRankUserDetailInfo || !itemList) return;
    // The message names the row by its rank, which is why UseCachedBoard renumbers the rows after
    // moving the player. An unknown rank leaves the box as it is.
    auto row = std::find_if(itemList->begin(), itemList->end(),
                            [&](const BattleModeRankUserInfo& r) { return r.Rank == message.param1; });
    if (row == itemList->end()) return;
    box.SetActive(true);
    const eng::Vec3 at = box.position();
    // param2 carries the row's height in tenths, so 3456 means 345.6. Only the height changes; x
    // and z keep their values.
    box.SetPosition({at.x, DetailBoxHeight(static_cast<float>(message.param2) * 0.1f), at.z});
    if (row->UserID == MyKey()) {
        // The player's own team as saved now, not as last uploaded.
        BattleModeRankUserInfo mine;
        // Only the team needs filling in, since the detail box reads nothing but the three
        // character entries.
        UserDataManager::instance()->GetBattleModeCharacterInfo(currentMode, mine);
        userDetailInfo->SetInfo(mine, currentMode);
    } else {
        userDetailInfo->SetInfo(*row, currentMode);
    }
}
