/*
 * Carries a rename from the input field to the rank server and then into the local record. OnOK
 * checks the text, stores the rename as pending and sends it; the popup closes at once, so the
 * rest runs in static functions on names captured by value. OnRenamed takes code 1 as success and
 * otherwise goes through AskBoard to Settled, which finishes, drops or keeps the pending rename.
 * SettlePendingRename joins the same path at start, without a failure notice. An unknown outcome
 * leaves the pending record stored.
 */
#include "popups/settings/UIPopup_ChangeNickName.h"

#include <string_view>
#include <utility>

#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "online/league/BattleModeComs.h"
#include "online/rank/PendingRename.h"
#include "online/rank/RankDataManager.h"
#include "online/ranking/RankingPorts.h"

namespace {

constexpr std::u32string_view kFiltered = U"~!@#$%^&*()=+|\\/:;?\"<>'";

UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }

}  // namespace

// '%' gives 0 and 'a' comes back as 'a'; spaces, '-' and '_' are not in the set and pass.
char32_t UIPopup_ChangeNickName::MyValidate(char32_t c) { return kFiltered.find(c) == std::u32string_view::npos ? c : 0; }

int UIPopup_ChangeNickName::NameLength(const std::string& utf8) {
    int units = 0;
    // A character from U+10000 up takes a surrogate pair, so seven such emoji count as 14 and
    // still fit, while eight count as 16 and are refused.
    for (char32_t c : eng::DecodeUtf8(utf8)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

void UIPopup_ChangeNickName::BindWidgets() {
    // Awake and Open both bind, whichever runs first; the flag makes the second call a no-op.
    if (bound_) return;
    bound_ = true;
    inputNickName = shell::Bind<eng::InputField>(gameObject(), "InputNickName");
    if (inputNickName)
        inputNickName->onValidateInput = [](const std::string&, int, char32_t c) { return MyValidate(c); };
}

void UIPopup_ChangeNickName::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnOK", [this] { OnOK(); });
    BindMessage("OnCancel", [this] { OnCancel(); });
}

void UIPopup_ChangeNickName::Open() {
    BindWidgets();
    nickName = UserDataManager::instance()->GetNickName();
    if (inputNickName) inputNickName->SetText(nickName);
}

void UIPopup_ChangeNickName::OnOK() {
    if (!inputNickName) return;
    const std::string name = inputNickName->text();
    const int length = NameLength(name);
    if (length == 0 || length > kMaxLength) return;
    // An unchanged name closes the popup without a request, so the rename is not used up.
    if (name == nickName) {
        OnClosePopup();
        return;
    }
    UserDataManager* udm = UserDataManager::instance();
    RankDataManager* rank = RankingPorts::Rank();
    UIPopupManager* popups = Popups();
    if (!rank) {
        if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kRenameFailedWord);
        OnClosePopup();
        return;
    }
    if (popups) popups->ShowLoadingUI(true);
    // Taken while the old name is still stored: the key is made from the name, and the later steps
    // need the old one to find the player's entry.
    const std::string prevUserKey = udm->GetFullUserKey();
    // A rename still unsettled is settled first: the entry it moved may be under its name now.
    if (const auto pending = PendingRename::Load(); pending && pending->prevUserKey == prevUserKey) {
        // The board is asked about the pending name, not the one just typed; the typed name is not
        // sent by this press.
        AskBoard(*rank, pending->newName, prevUserKey, true);
        OnClosePopup();
        return;
    }
    // Kept until the outcome is known: a lost answer is settled by asking the board.
    PendingRename::Save({name, prevUserKey});
    // The callback holds copies and calls a static function, because the popup is closed before
    // the answer comes.
    rank->RequestChangeNickName(prevUserKey, udm->GetFullUserKeyFor(name), [name, prevUserKey](int code) {
        OnRenamed(code, name, prevUserKey);
    });
    OnClosePopup();
}

void UIPopup_ChangeNickName::OnRenamed(int code, const std::string& newName, const std::string& prevUserKey) {
    if (code == 1) return Renamed(newName, prevUserKey);
    // Any other answer may hide a move that happened (the answer to a first try was lost and the
    // retry found the old entry gone): the board tells which id it holds.
    RankDataManager* rank = RankingPorts::Rank();
    // With nobody to ask, the outcome counts as unknown: the loading sign goes away and the
    // pending record stays.
    if (!rank) return Settled(PendingRename::Outcome::Unknown, newName, prevUserKey, true);
    AskBoard(*rank, newName, prevUserKey, true);
}

void UIPopup_ChangeNickName::SettlePendingRename(std::function<void()> then) {
    const auto pending = PendingRename::Load();
    RankDataManager* rank = RankDataManager::instance();
    // Start-up must go on in this case too, so the continuation runs at once; a pending record, if
    // there is one, is left in place.
    if (!pending || !rank) {
        if (then) then();
        return;
    }
    const std::string newName = pending->newName, prevUserKey = pending->prevUserKey;
    // The name the player keeps meanwhile must be the one the old id was made of.
    if (UserDataManager::instance()->GetFullUserKey() != prevUserKey) {
        PendingRename::Clear();
        if (then) then();
        return;
    }
    AskBoard(*rank, newName, prevUserKey, false, std::move(then));
}

void UIPopup_ChangeNickName::AskBoard(RankDataManager& rank, const std::string& newName, const std::string& prevUserKey,
                                      bool tell, std::function<void()> then) {
    // The new id goes first and the old one second; Find's outcome tells which of them the board
    // holds.
    PendingRename::Find(rank, UserDataManager::instance()->GetFullUserKeyFor(newName), prevUserKey,
                        [newName, prevUserKey, tell, then](PendingRename::Outcome outcome) {
                            // Settling comes before the continuation, so whatever follows already
                            // sees the name that was decided.
                            Settled(outcome, newName, prevUserKey, tell);
                            if (then) then();
                        });
}

void UIPopup_ChangeNickName::Settled(PendingRename::Outcome outcome, const std::string& newName,
                                     const std::string& prevUserKey, bool tell) {
    // Renamed takes down the loading sign itself, so this branch leaves before the code below does
    // it.
    if (outcome == PendingRename::Outcome::Renamed) return Renamed(newName, prevUserKey);
    UIPopupManager* popups = Popups();
    if (tell && popups) popups->ShowLoadingUI(false);
    if (outcome == PendingRename::Outcome::Unknown) {
        // Not known either way: nothing is said, the next start asks the board again.
        eng::Log::Warning("UIPopup_ChangeNickName: the rank server's answer is not known; asked again at the next start");
        return;
    }
    // Cleared only here, once the board is known to hold the old id; clearing on an unknown
    // outcome would lose the question for the next start.
    PendingRename::Clear();
    // The board entry did not move: the old name stays, so the board still knows the player.
    eng::Log::Warning("UIPopup_ChangeNickName: the rank server did not move the name");
    if (tell && popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kRenameFailedWord);
}

void UIPopup_ChangeNickName::Renamed(const std::string& newName, const std::string& prevUserKey) {
    PendingRename::Clear();
    UIPopupManager* popups = Popups();
    if (popups) popups->ShowLoadingUI(false);
    UserDataManager* udm = UserDataManager::instance();
    // The name is stored before the steps below, which pass it on; the cached rank row is still
    // addressed by the old key.
    udm->SetNickName(newName);
    udm->UpdateChangeNickName();
    if (popups) popups->UpdateRankMyInfo(prevUserKey);
    UIMessage m;
    m.messageID = UIMessageDefine::ChangeNickName;
    UIMessageProcess::instance()->ProcessMessage(m);
    BattleModeComs* league = RankingPorts::League();
    if (!league) return;
    for (GameMode mode : {GameMode::Mode_BattleNew, GameMode::Mode_Battle3VS3}) {
        const std::string profile = udm->GetBattleModeUserInfo(mode);
        // A mode without a stored profile has nothing to upload and is skipped; the null callback
        // means no answer is waited for.
        if (!profile.empty()) league->RequestUpdateMyInfo(mode, udm->GetUserKeyVer2(), profile, nullptr);
    }
}
