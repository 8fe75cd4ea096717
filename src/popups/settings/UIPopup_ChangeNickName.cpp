#include "popups/settings/UIPopup_ChangeNickName.h"

#include <string_view>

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
#include "online/rank/RankDataManager.h"
#include "online/ranking/RankingPorts.h"

namespace {

constexpr std::u32string_view kFiltered = U"~!@#$%^&*()=+|\\/:;?\"<>'";

UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }

}  // namespace

char32_t UIPopup_ChangeNickName::MyValidate(char32_t c) { return kFiltered.find(c) == std::u32string_view::npos ? c : 0; }

int UIPopup_ChangeNickName::NameLength(const std::string& utf8) {
    int units = 0;
    for (char32_t c : eng::DecodeUtf8(utf8)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

void UIPopup_ChangeNickName::BindWidgets() {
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
    const std::string prevUserKey = udm->GetFullUserKey();
    rank->RequestChangeNickName(prevUserKey, udm->GetFullUserKeyFor(name), [name, prevUserKey](int code) {
        OnRenamed(code, name, prevUserKey);
    });
    OnClosePopup();
}

void UIPopup_ChangeNickName::OnRenamed(int code, const std::string& newName, const std::string& prevUserKey) {
    UIPopupManager* popups = Popups();
    if (popups) popups->ShowLoadingUI(false);
    if (code != 1) {
        // The board entry did not move: the old name stays, so the board still knows the player.
        eng::Log::Warning("UIPopup_ChangeNickName: the rank server did not move the name, code " + std::to_string(code));
        if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kRenameFailedWord);
        return;
    }
    UserDataManager* udm = UserDataManager::instance();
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
        if (!profile.empty()) league->RequestUpdateMyInfo(mode, udm->GetUserKeyVer2(), profile, nullptr);
    }
}
