/*
 * Fills a league row from a rank record and turns presses on it into messages for the detail box.
 * UpdateContent and SetRankInfoMy both pass through SetRankInfo, which binds the widgets if
 * needed, keeps a copy of the record and clears marker and arrows. Each of the two then adds its
 * own part on top, so that part has to come after the call. The press handler later works from the
 * kept copy.
 */
#include "online/ranking/UIScrollItem_RankBattleModeItem.h"

#include <string>

#include "core/UIButtonEvent.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"
#include "online/league/BattleModeComs.h"
#include "online/ranking/RankingPorts.h"
#include "online/ranking/RankingText.h"

namespace {

// An index above 1 gives the third member, so callers keep k below kMembers.
const UserBattleModeCharacterInfo& Member(const BattleModeRankUserInfo& info, int k) {
    return k == 0 ? info.characterInfo01 : k == 1 ? info.characterInfo02 : info.characterInfo03;
}

void HideArrows(eng::GameObject* up, eng::GameObject* down, eng::GameObject* same, eng::Text* number) {
    shell::Show(up, false);
    shell::Show(down, false);
    shell::Show(same, false);
    if (number) number->SetText("");
}

}  // namespace

// The flag lets this run once per row. A second run would add a second press relay to the same
// object, and one press would then send its message twice.
void UIScrollItem_RankBattleModeItem::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    RankText = shell::Bind<eng::Text>(self, "RankText");
    UserNameText = shell::Bind<eng::Text>(self, "UserNameText");
    ScoreText = shell::Bind<eng::Text>(self, "ScoreText");
    CountryFlag = shell::Bind<eng::Image>(self, "CountryFlag");
    IconUp = shell::BindObject(self, "IconUp");
    IconDown = shell::BindObject(self, "IconDown");
    IconNoChange = shell::BindObject(self, "IconNoChange");
    rankUpDown = shell::Bind<eng::Text>(self, "RankUpDown");
    isMe = shell::BindObject(self, "IsMe");
    for (int k = 0; k < kMembers; ++k) {
        const std::string base = "Member" + std::to_string(k + 1);
        characterBase[k] = shell::BindObject(self, base);
        characterIcon[k] = shell::Bind<eng::Image>(self, base + "/Icon");
    }
    // The press relays: the detail box shows while the row is held down.
    auto* relay = gameObject().AddComponent<UIButtonEvent>();
    // The relay's callbacks hold a weak reference, so a press that arrives after the row is gone
    // does nothing.
    eng::WeakRef<UIScrollItem_RankBattleModeItem> me(this);
    relay->OnPressDown = [me] {
        if (auto* r = me.get()) r->OnPressDown();
    };
    relay->OnPressUp = [me] {
        if (auto* r = me.get()) r->OnPressUp();
    };
    shell::Show(isMe, false);
    HideArrows(IconUp, IconDown, IconNoChange, rankUpDown);
}

// Awake and SetRankInfo both bind, so a row may be filled before or after it wakes.
void UIScrollItem_RankBattleModeItem::Awake() {
    BindWidgets();
    BindMessage("OnShowMoreInfo", [this] { OnShowMoreInfo(); });
}

void UIScrollItem_RankBattleModeItem::SetRankInfo(const BattleModeRankUserInfo& shownInfo) {
    BindWidgets();
    info = shownInfo;
    const bool ranked = info.Rank != 0;
    if (RankText) RankText->SetText(ranked ? std::to_string(info.Rank) : "-");
    if (ScoreText) ScoreText->SetText(ranked ? std::to_string(info.Score) : "-");
    if (UserNameText) UserNameText->SetText(ranking::ShownName(info.UserName));
    if (CountryFlag) CountryFlag->SetSprite(ranking::FlagSprite(info.CountryCode));
    // The row may have shown another record before; without this reset its marker or arrow would
    // stay on the new one.
    shell::Show(isMe, false);
    HideArrows(IconUp, IconDown, IconNoChange, rankUpDown);
    for (int k = 0; k < kMembers; ++k) {
        const int no = Member(info, k).characterNo;
        // A member number of 0 or less is an empty place: its whole slot is hidden and no picture
        // is looked up.
        shell::Show(characterBase[k], no > 0);
        if (no > 0 && characterIcon[k]) characterIcon[k]->SetSprite(TableManager::instance()->GetCharacterUI(no));
    }
}

void UIScrollItem_RankBattleModeItem::UpdateContent(const BattleModeRankUserInfo& shownInfo) {
    SetRankInfo(shownInfo);
    shell::Show(isMe, shownInfo.UserID == UserDataManager::instance()->GetUserKeyVer2());
}

// Builds a record from the league's standing and the saved profile, then shows it like any other
// row. Without a league or its data, rank, score and change keep the record's default values.
void UIScrollItem_RankBattleModeItem::SetRankInfoMy(GameMode mode) {
    BattleModeComs* league = RankingPorts::League();
    const BattleModeData* d = league ? league->GetData(mode) : nullptr;
    UserDataManager* udm = UserDataManager::instance();
    BattleModeRankUserInfo me;
    if (d) {
        me.Rank = d->myRank;
        me.Score = d->myScore;
        // Going from rank 12 to rank 9 gives 9 - 12 = -3, a climb. Without a previous rank the
        // change counts as 0 and the no-change icon shows.
        me.upDown = d->myRankPrev > 0 ? d->myRank - d->myRankPrev : 0;
    }
    me.UserName = udm->GetNickName();
    me.CountryCode = udm->GetCountryCode();
    udm->GetBattleModeCharacterInfo(mode, me);
    SetRankInfo(me);
    if (me.upDown == 0) {
        shell::Show(IconNoChange, true);
    } else {
        // A growing rank number is a fall.
        shell::Show(me.upDown > 0 ? IconDown : IconUp, true);
        if (rankUpDown) rankUpDown->SetText(std::to_string(me.upDown));
    }
}

void UIScrollItem_RankBattleModeItem::OnPressDown() {
    // An empty id is not taken for the player's, even if the player's own key were empty too.
    const bool mine = !info.UserID.empty() && info.UserID == UserDataManager::instance()->GetUserKeyVer2();
    bool team = false;
    for (int k = 0; k < kMembers; ++k) team = team || Member(info, k).characterNo > 0;
    // A row that is neither the player's nor has a team member has nothing to detail, so no
    // message goes out.
    if (!mine && !team) return;
    UIMessage m;
    m.messageID = UIMessageDefine::ShowRankUserDetailInfo;
    m.param1 = info.Rank;
    // The message carries whole numbers, so the row's height travels in tenths: 12.34 becomes 123,
    // the rest cut off.
    m.param2 = static_cast<int32_t>(gameObject().position().y * 10.0f);
    UIMessageProcess::instance()->ProcessMessage(m);
}

// The close goes out on every release, also when the press before it sent nothing, so its receiver
// has to accept a close without a show.
void UIScrollItem_RankBattleModeItem::OnPressUp() {
    UIMessage m;
    m.messageID = UIMessageDefine::CloseRankUserDetailInfo;
    UIMessageProcess::instance()->ProcessMessage(m);
}
