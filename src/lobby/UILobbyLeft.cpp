/*
 * Drives the lobby's left panel from three inputs: page changes decide which blocks show, UI
 * messages carry the character picks and notices, and button messages bound in Awake start a
 * match, go back or open popups. The picks live in the ready list, while playReady_ and the tag
 * match's cool-down state decide whether a pick or a start is accepted. The cool-down runs as a
 * coroutine begun on arrival at the character select, and its end lifts the block. Widgets are
 * found by path once, before any of this uses them.
 */
#include "lobby/UILobbyLeft.h"

#include <string>

#include "battle/ports/BattlePorts.h"
#include "ports/INetworkReachability.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "lobby/UILobbyTrainingDouble.h"
#include "online/rank/RankDataManager.h"
#include "platform/BannerManager.h"
#include "pages/select/UICharacterSelect.h"
#include "pages/select/UIScrollView_CharacterReady.h"
#include "pages/widgets/UICharacterInfo.h"
#include "popups/missions/UIRotationAd.h"

namespace {

constexpr int kNoNetworkWord = 430;

GameMode Mode() { return GameManager::instance()->GetGameMode(); }
UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }

}  // namespace

// Awake, Init and ChangePage each call this, so whichever runs first finds the widgets and the
// others return at once. The paths are relative to this panel's object, so renaming or moving a
// child in the content means changing its path here too.
void UILobbyLeft::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& s = gameObject();
    Main = shell::BindObject(s, "Main");
    Main_Setting = shell::BindObject(s, "Main/Main_Setting");
    Main_DailyMission = shell::BindObject(s, "Main/Main_DailyMission");
    Main_RotationADS = shell::BindObject(s, "Main/RotationAd", false);
    Main_TrainingDouble = shell::BindObject(s, "Main/Main_TrainingDouble");
    TrainingDouble = shell::Bind<UILobbyTrainingDouble>(s, "Main/Main_TrainingDouble");
    DailyMissionEnable = shell::BindObject(s, "Main/Main_DailyMission/Enable");
    MyRankText = shell::Bind<eng::Text>(s, "Main/MyRank");
    NoRank = shell::BindObject(s, "Main/NoRank");
    NickName = shell::BindObject(s, "Main/NickName");
    NickNameText = shell::Bind<eng::Text>(s, "Main/NickName/Text");
    ButtonChangeNickname = shell::BindObject(s, "Main/NickName/ButtonChangeNickname");
    Side1 = shell::BindObject(s, "Side1");
    Side1_Back = shell::BindObject(s, "Side1_Back");
    CharacterInfo = shell::Bind<UICharacterInfo>(s, "Side1/CharacterInfo");
    Side3 = shell::BindObject(s, "Side3");
    TagMatchTitle = shell::Bind<eng::Text>(s, "Side3/TagMatchTitle");
    TagMatchRewardInfo = shell::BindObject(s, "Side3/TagMatchRewardInfo");
    TagMatchReward = shell::Bind<eng::Text>(s, "Side3/TagMatchRewardInfo/Reward");
    TagMatchRewardChest = shell::BindObject(s, "Side3/TagMatchRewardInfo/Chest");
    TagMatchRewardChestAmount = shell::Bind<eng::Text>(s, "Side3/TagMatchRewardInfo/ChestAmount");
    TagMatchCoolTimeInfo = shell::BindObject(s, "Side3/TagMatchCoolTimeInfo");
    TagMatchCoolTime = shell::Bind<eng::Text>(s, "Side3/TagMatchCoolTimeInfo/Time");
    CharacterReadyList = shell::Bind<UIScrollView_CharacterReady>(s, "CharacterReadyList");
    Button_Start = shell::BindObject(s, "Button_Start");
    Button_StartPlayAvailable = shell::BindObject(s, "Button_Start/Available");
    Button_StartPlayUnable = shell::BindObject(s, "Button_Start/Unable");
    Side4 = shell::BindObject(s, "Side4", false);
}

// The message names are the link to the content's buttons: a name changed here no longer matches
// what a button sends.
void UILobbyLeft::Awake() {
    BindWidgets();
    BindMessage("OnStartPlay", [this] { OnStartPlay(); });
    BindMessage("OnBack", [this] { OnBack(); });
    BindMessage("OpenRanking", [this] { OpenRanking(); });
    // The tag match's reward list for every team size, from its page.
    BindMessage("OpenTagMatchInfo", [] {
        if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_TagMatchInfo();
    });
    BindMessage("OpenChangeNickName", [this] { OpenChangeNickName(); });
    BindMessage("OpenDailyMissionPopup", [this] { OpenDailyMissionPopup(); });
    BindMessage("OnGetRotationReward", [this] { OnGetRotationReward(); });
    BindMessage("OpenSetting", [] {
        if (UIPopupManager* p = Popups()) p->OpenPopup_Setting();
    });
}

// Stopping the cool-down here leaves tagMatchPlayEnable_ false. The next arrival at the tag
// match's character select works it out afresh from the time left.
void UILobbyLeft::OnDisable() {
    startButtonEnableCo.Stop();
    coolTimeCo.Stop();
}

void UILobbyLeft::Init() {
    BindWidgets();
    shell::Show(DailyMissionEnable, false);
    if (CharacterReadyList) CharacterReadyList->InitList();
}

void UILobbyLeft::ChangePage(UIPage page) {
    BindWidgets();
    const int n = static_cast<int>(page);
    // Pages numbered above 10 leave the panel exactly as the previous page set it, the banner
    // included.
    if (n > 10) return;
    // The house video banner belongs to the main page: every other page (selects, world tour,
    // leagues, the battle) goes without it, and so does a main page under a popup (the popups
    // show it again when the last one closes).
    if (BannerManager::IsInstance()) {
        const UIPopupManager* p = Popups();
        BannerManager::instance()->ShowVideoBanner(page == UIPage::page_Main && (!p || p->openCount() == 0));
    }
    GameManager* game = GameManager::instance();
    eng::GameObject& self = gameObject();
    const auto ready = [this](bool show) {
        if (CharacterReadyList) CharacterReadyList->gameObject().SetActive(show);
    };
    switch (page) {
        case UIPage::page_Main:
            self.SetActive(true);
            // A start allowed on an earlier visit must not carry over: the player has to pick
            // again before the button works.
            playReady_ = false;
            for (auto* g : {Main, Main_Setting, Main_DailyMission, Main_RotationADS}) shell::Show(g, true);
            // The countdown reward was first shown before the tables and the saved data were
            // there: it is filled on every arrival, from the saved start time.
            if (auto* countdown = Main_RotationADS ? Main_RotationADS->GetComponent<UIRotationAd>() : nullptr)
                countdown->SetInfo();
            for (auto* g : {Main_TrainingDouble, Side1, Side1_Back, Side3, Side4, Button_Start,
                            Button_StartPlayAvailable, Button_StartPlayUnable})
                shell::Show(g, false);
            // Back on the main page the picks are dropped, so the next select begins with an empty
            // list.
            if (CharacterReadyList) CharacterReadyList->ResetList();
            shell::Show(DailyMissionEnable, UserDataManager::instance()->IsClaimEnableMission());
            SetMyRank();
            SetNickNameInfo();
            game->SetLobbyStage(1);
            break;
        case UIPage::page_CharacterSelect: {
            self.SetActive(true);
            playReady_ = false;
            // A button change still running from before must not alter the look set below, which
            // begins as unable.
            startButtonEnableCo.Stop();
            shell::Show(Main, false);
            shell::Show(Side1, true);
            shell::Show(Side4, false);
            if (CharacterInfo) CharacterInfo->gameObject().SetActive(true);
            shell::Show(Button_Start, true);
            shell::Show(Button_StartPlayAvailable, false);
            shell::Show(Button_StartPlayUnable, true);
            ready(true);
            game->SetLobbyStage(2);
            const GameMode mode = Mode();
            if (mode == GameMode::Mode_TagMatch) {
                shell::Show(Side1_Back, true);  // the tag match needs a way back too
                shell::Show(Side3, true);
                // The cool-down is checked on every arrival, because time may have passed or a new
                // cool-down may have begun since the last visit.
                CheckTagMatchCoolTime();
                // Two is the smallest team, so the page opens with the 2 vs 2 reward before anyone
                // is picked; later picks raise the number.
                SetTagMatchRewardInfo(2);
            } else {
                shell::Show(Side1_Back, true);
                shell::Show(Side3, false);
                if (mode == GameMode::Mode_1on1) game->RemoveLobbyCharacter(0);
            }
            break;
        }
        case UIPage::page_WorldTour: {
            self.SetActive(true);
            // The start button is hidden here as well; it comes back with the world tour's
            // character select.
            for (auto* g : {Main, Side1, Side3, Button_Start, Button_StartPlayAvailable, Button_StartPlayUnable})
                shell::Show(g, false);
            shell::Show(Side1_Back, false);  // the world-tour page has its own way back
            shell::Show(Side4, true);
            if (CharacterReadyList) CharacterReadyList->ResetList();
            game->SetLobbyStage(2);
            // The world-tour page itself tests for a cleared city (a first clear of an ordinary
            // round is none), takes the win's rate offer back only then and tells the round list.
            if (!game->IsTutorialState() && !UserDataManager::instance()->GetUserData().tutorialFinish) game->StartTutorial();
            break;
        }
        case UIPage::page_WorldTourCharacterSelect:
            self.SetActive(true);
            playReady_ = false;
            startButtonEnableCo.Stop();
            for (auto* g : {Side1, Side3, Button_StartPlayAvailable, Main}) shell::Show(g, false);
            // The character card is switched off apart from Side1, so the ordinary select and the
            // upgrade pages have to switch it on again themselves.
            if (CharacterInfo) CharacterInfo->gameObject().SetActive(false);
            shell::Show(Side1_Back, true);
            shell::Show(Side4, true);
            shell::Show(Button_Start, true);
            shell::Show(Button_StartPlayUnable, true);
            ready(true);
            game->SetLobbyStage(2);
            break;
        case UIPage::page_BattleNew:
        case UIPage::page_Battle3VS3:
        // These pages need nothing from this panel, so the whole object goes off and its blocks
        // keep their state until a page that shows it sets them.
        case UIPage::page_BattleSurvival: self.SetActive(false); break;
        case UIPage::page_Play:
            self.SetActive(false);
            shell::Show(Main, false);
            shell::Show(Side1, false);
            break;
        // Any other page up to number 10 lands here too, so a new page in that range needs its own
        // case if it should look different.
        default:  // the upgrade pages
            self.SetActive(true);
            shell::Show(Main, false);
            shell::Show(Side1, true);
            shell::Show(Side1_Back, true);
            for (auto* g : {Side3, Side4, Button_Start, Button_StartPlayAvailable}) shell::Show(g, false);
            if (CharacterInfo) {
                CharacterInfo->gameObject().SetActive(true);
                // The card is filled again from the last centred character, since no new message
                // need arrive on the way here.
                CharacterInfo->SetCharacterInfo(currentSelectCharacterIdx);
            }
            ready(false);
            game->SetLobbyStage(2);
            break;
    }
}

// The select refuses picks by the same clock, so both sides agree on a pick at the countdown's end.
bool UILobbyLeft::TagMatchBlocked() const {
    // Both conditions must hold. When the clock has reached zero but the coroutine has not yet
    // woken, the flag is still false and picks are accepted already; once the flag is true, the
    // clock is no longer asked.
    return Mode() == GameMode::Mode_TagMatch && !tagMatchPlayEnable_ && UICharacterSelect::TagMatchCoolDownLeft() > 0;
}

void UILobbyLeft::OnMessage(const UIMessage& message) {
    // Messages also arrive while the panel is hidden. Picks are then ignored, whereas the notices,
    // the rank, the nickname and the chosen round are still taken in.
    const bool shown = gameObject().activeInHierarchy();
    const UIPage page = UIManager::instance()->GetCurrentPage();
    switch (message.messageID) {
        case UIMessageDefine::CharacterChange:
            // A centred character counts only on the two select pages. The same change coming from
            // training skips this test and is taken on any page, even with the panel hidden.
            if (!shown || (page != UIPage::page_CharacterSelect && page != UIPage::page_WorldTourCharacterSelect)) break;
            [[fallthrough]];
        case UIMessageDefine::SelectCharacterFromTraining:
            GameManager::instance()->SetLobbyCharacter(0, message.param1);
            currentSelectCharacterIdx = message.param1;
            // An index without a table row leaves the card as it was, though the lobby character
            // and the remembered index have already changed.
            if (CharacterInfo && TableManager::instance()->GetCharacterInfo(message.param1))
                CharacterInfo->SetCharacterInfo(message.param1);
            break;
        case UIMessageDefine::CharacterSelect:
            if (!shown || TagMatchBlocked()) break;
            // The sender marks the pick that makes the team complete enough to start with param2
            // at 1. Testing playReady_ keeps a further such pick from restarting the button's
            // change.
            if (message.param2 == 1 && !playReady_) SwitchStartButton(true);
            if (CharacterReadyList) CharacterReadyList->AddItem(message.param1);
            // Read after AddItem, so the count includes the new pick: with a third character the
            // title becomes 3 vs 3.
            if (Mode() == GameMode::Mode_TagMatch && CharacterReadyList)
                SetTagMatchRewardInfo(CharacterReadyList->GetSelectItemCount());
            break;
        case UIMessageDefine::CharacterUnSelect:
            if (!shown || TagMatchBlocked()) break;
            // Removal goes by param2, while adding goes by param1. The list must shrink before the
            // count is read below; falling from two picks to one keeps the 2 vs 2 text, because
            // smaller teams are ignored there.
            if (CharacterReadyList) CharacterReadyList->RemoveItem(message.param2);
            if (message.param3 == 1 && playReady_) SwitchStartButton(false);
            if (Mode() == GameMode::Mode_TagMatch && CharacterReadyList)
                SetTagMatchRewardInfo(CharacterReadyList->GetSelectItemCount());
            break;
        case UIMessageDefine::UpgradeCharacterComplete:
            if (CharacterInfo) CharacterInfo->SetCharacterInfo(currentSelectCharacterIdx);
            break;
        case UIMessageDefine::UpdateMissionNotify:
            shell::Show(DailyMissionEnable, UserDataManager::instance()->IsClaimEnableMission());
            break;
        case UIMessageDefine::DisableMissionNotify: shell::Show(DailyMissionEnable, false); break;
        // Enables the start without adding a pick, under the same cool-down rule as the picks.
        case UIMessageDefine::StartPlayEnable:
            if (!TagMatchBlocked() && !playReady_) SwitchStartButton(true);
            break;
        // Kept without asking whether the panel shows, because the round is chosen on another page
        // and read only in OnStartPlay.
        case UIMessageDefine::WorldTourRoundChange: selectRound = message.param1; break;
        case UIMessageDefine::MyRankLoad: SetMyRank(); break;
        case UIMessageDefine::ChangeNickName: SetNickNameInfo(); break;
        default: break;
    }
}

void UILobbyLeft::SwitchStartButton(bool enable) {
    startButtonEnableCo.Stop();
    // Set at once and not by the coroutine, so a press right after the pick already passes the
    // check in OnStartPlay.
    playReady_ = enable;
    if (gameObject().activeInHierarchy()) startButtonEnableCo = StartCoroutine(ButtonStartPlayAnim(enable));
    else ButtonStartPlayAnim(enable);
}

// The start button's look follows at once; its clips are still to come.
eng::Task UILobbyLeft::ButtonStartPlayAnim(bool enable) {
    shell::Show(Button_StartPlayAvailable, enable);
    shell::Show(Button_StartPlayUnable, !enable);
    co_return;
}

// Each mode has its own condition, and a press that fails it makes the click sound but changes
// nothing else. Only a start that passes sends SetCharacterList, and it is sent ahead of the
// flow's StartPlay.
void UILobbyLeft::OnStartPlay() {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
    GameManager* game = GameManager::instance();
    switch (Mode()) {
        case GameMode::Mode_Battle:
        case GameMode::Mode_1on1:
            if (!playReady_) return;
            break;
        case GameMode::Mode_TagMatch:
            // The tag match counts the picks themselves and does not look at playReady_: one
            // character is refused, two or more may start.
            if (!CharacterReadyList || CharacterReadyList->GetSelectItemCount() < 2) return;
            break;
        case GameMode::Mode_WorldTour:
            if (!playReady_) return;
            // The flow must know the round before StartPlay is called below.
            game->SetSelectRoundNo(selectRound);
            break;
        default: break;
    }
    UIMessage m;
    m.messageID = UIMessageDefine::SetCharacterList;
    UIMessageProcess::instance()->ProcessMessage(m);
    game->StartPlay();
}

// The way back depends on the current page, and for the upgrade pages also on the mode, since
// several pages lead to them. A page that is not listed makes the click sound and stays.
void UILobbyLeft::OnBack() {
    SoundManager::instance()->PlayButtonClick2();
    UIManager* ui = UIManager::instance();
    const GameMode mode = Mode();
    switch (ui->GetCurrentPage()) {
        case UIPage::page_CharacterSelect:
        case UIPage::page_CharacterUpgradeFromTraining:
        case UIPage::page_WorldTour: ui->ChangeLobbyPage(UIPage::page_Main); break;
        case UIPage::page_CharacterUpgrade:
            // The upgrade page is reached from both selects, and the mode tells which one to
            // return to: the world tour's or the ordinary one.
            ui->ChangeLobbyPage(mode == GameMode::Mode_WorldTour ? UIPage::page_WorldTourCharacterSelect
                                                                 : UIPage::page_CharacterSelect);
            break;
        case UIPage::page_WorldTourCharacterSelect: ui->ChangeLobbyPage(UIPage::page_WorldTour); break;
        case UIPage::page_CharacterUpgradeFromBattleNew:
            // With any mode but these three the page does not change.
            if (mode == GameMode::Mode_BattleNew) ui->ChangeLobbyPage(UIPage::page_BattleNew);
            else if (mode == GameMode::Mode_Battle3VS3) ui->ChangeLobbyPage(UIPage::page_Battle3VS3);
            else if (mode == GameMode::Mode_BattleSurvival) ui->ChangeLobbyPage(UIPage::page_BattleSurvival);
            break;
        default: break;
    }
}

void UILobbyLeft::OpenRanking() {
    UIPopupManager* p = Popups();
    if (!p) return;
    // Offline the board could only keep loading: say why instead, and ask nothing.
    const INetworkReachability* network = BattlePorts::Network();
    // Without a network port the player counts as offline and gets the notice.
    if (network && network->IsReachable()) p->OpenPopup_Ranking();
    else p->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoNetworkWord);
}

void UILobbyLeft::OpenChangeNickName() {
    // Asked again here although the button is hidden when no change is allowed, because its
    // visibility is only refreshed by SetNickNameInfo.
    if (!UserDataManager::instance()->ChangeNickNameEnable()) return;
    if (UIPopupManager* p = Popups()) p->OpenPopup_ChangeNickName();
}

void UILobbyLeft::OpenDailyMissionPopup() {
    if (UIPopupManager* p = Popups()) p->OpenPopup_DailyMission([] {});
}

// A rank of 0 means there is none: the text is emptied and the NoRank object shows in its place.
// Rank 12 reads #12. Runs on each arrival at the main page and again when the rank has loaded.
void UILobbyLeft::SetMyRank() {
    const int rank = RankDataManager::instance()->GetMyRank();
    if (MyRankText) MyRankText->SetText(rank != 0 ? "#" + std::to_string(rank) : std::string());
    shell::Show(NoRank, rank == 0);
}

void UILobbyLeft::SetNickNameInfo() {
    // While the tutorial runs the whole name block stays hidden, and the name and button are not
    // refreshed until a later call.
    if (GameManager::instance()->IsTutorialState()) {
        shell::Show(NickName, false);
        return;
    }
    UserDataManager* data = UserDataManager::instance();
    const std::string& name = data->GetNickName();
    // An empty name hides the block, with the text and the change button inside it.
    shell::Show(NickName, !name.empty());
    if (NickNameText) NickNameText->SetText(name);
    shell::Show(ButtonChangeNickname, data->ChangeNickNameEnable());
}

void UILobbyLeft::SetTagMatchRewardInfo(int playerNum) {
    // Below two there is no team match to describe, so the title and reward keep their last
    // values.
    if (playerNum < 2) return;
    if (TagMatchTitle) TagMatchTitle->SetText(std::to_string(playerNum) + " vs " + std::to_string(playerNum));
    // The rows are keyed by team size, so three picks look up row 3. A size without a row changes
    // the title only.
    const TableTagMatchRewardInfo* row = TableManager::instance()->TagMatchRewardList.Find(playerNum);
    if (!row) return;
    if (TagMatchReward) TagMatchReward->SetText(std::to_string(row->RewardGold));
    if (TagMatchRewardChest) UIGoodsList::instance()->SetGoodsItem(TagMatchRewardChest, row->Goods);
    if (TagMatchRewardChestAmount) TagMatchRewardChestAmount->SetText("x" + std::to_string(row->RewardChestAmount));
}

void UILobbyLeft::CheckTagMatchCoolTime() {
    // An earlier countdown has to end first, or two coroutines would take time off the same
    // coolTime_ and it would run too fast.
    coolTimeCo.Stop();
    const int remaining = UICharacterSelect::TagMatchCoolDownLeft();
    const bool over = remaining <= 0;
    // Reward and cool-down share the place: exactly one of them shows. With 90 seconds left the
    // countdown shows and picks are blocked; with 0 the reward shows and no coroutine starts.
    shell::Show(TagMatchRewardInfo, over);
    shell::Show(TagMatchCoolTimeInfo, !over);
    tagMatchPlayEnable_ = over;
    if (!over) coolTimeCo = StartCoroutine(StartWait(static_cast<float>(remaining)));
}

// Runs until the time is used up, then leaves the same state that CheckTagMatchCoolTime sets when
// no cool-down is left. It works on the panel's members, and OnDisable stops it.
eng::Task UILobbyLeft::StartWait(float waitTime) {
    coolTime_.Start(waitTime);
    if (TagMatchCoolTime) TagMatchCoolTime->SetText(coolTime_.Text());
    // The first text is set before the loop, because Advance reports only later changes.
    double last = TimeManager::instance()->GetGameTime();
    while (!coolTime_.Finished()) {
        co_await eng::WaitRealtime(lobby::Countdown::kTick);
        const double now = TimeManager::instance()->GetGameTime();
        // The wait only decides how often the clock is read. What comes off is the difference
        // between two readings, so a late wake-up of 0.5 s takes off 0.5 s, not one tick. From 3
        // seconds the first small step leaves about 2.98, which already shows 00:00:02, and
        // 00:00:00 stands for the last second.
        if (coolTime_.Advance(now - last) && TagMatchCoolTime) TagMatchCoolTime->SetText(coolTime_.Text());
        last = now;
    }
    shell::Show(TagMatchRewardInfo, true);
    shell::Show(TagMatchCoolTimeInfo, false);
    // From here TagMatchBlocked lets picks and the start through without asking the clock.
    tagMatchPlayEnable_ = true;
}
