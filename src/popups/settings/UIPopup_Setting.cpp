/*
 * Runs the settings popup: messages bound in Awake reach handlers that change the player record,
 * the audio, the language or the game-services session and then refresh the labels concerned. The
 * Set methods keep the bare words of the toggles in members, and the toggle handlers build their
 * text from those, so Open has to label everything before a button is used. Questions, sign-in and
 * cloud transfers answer in callbacks, which hold the popup by weak reference or not at all. The
 * popup manager and its ports are looked up at each use and may be null.
 */
#include "popups/settings/UIPopup_Setting.h"

#include <exception>
#include <utility>

#include "core/LocalizeManager.h"
#include "core/Settings.h"
#include "core/SoundManager.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "popups/settings/IGameServices.h"
#include "popups/settings/IWebAddressOpener.h"
#include "popups/settings/UIPopup_Rate.h"

namespace {

UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }
IGameServices* Services() {
    UIPopupManager* p = Popups();
    return p ? p->ports().gameServices : nullptr;
}
bool SignedIn() {
    IGameServices* s = Services();
    // True also proves that Services() is not null, which the sign-out and save handlers rely on
    // when they use it unchecked.
    return s && s->IsLogin();
}
// Without a popup manager nothing is shown and the answer callback does not run, so a reset or
// load that waits for consent does not happen.
void Notice(UIPopupOKStype type, int word, UIPopupManager::Result answer = {}) {
    if (UIPopupManager* p = Popups()) p->OpenPopup_Notice(type, word, std::move(answer));
}
void Loading(bool on) {
    if (UIPopupManager* p = Popups()) p->ShowLoadingUI(on);
}
const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

void UIPopup_Setting::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    eng::BindWidgets(gameObject(), Sound, Notification, Language, GooglePlay, Review, GameSaveLoad);
}

void UIPopup_Setting::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnSound", [this] { OnSound(); });
    BindMessage("OnNotification", [this] { OnNotification(); });
    BindMessage("OnLanguage", [this] { OnLanguage(); });
    BindMessage("OnGooglePlay", [this] { OnGooglePlay(); });
    BindMessage("OnReview", [this] { OnReview(); });
    BindMessage("OnShowAchievement", [this] { OnShowAchievement(); });
    BindMessage("OnReset", [this] { OnReset(); });
    BindMessage("OnSave", [this] { OnSave(); });
    BindMessage("OnLoad", [this] { OnLoad(); });
}

// Lets the localizer write the word into the widget and reads it back, so the caller can keep the
// word without a suffix.
std::string UIPopup_Setting::Word(int code, eng::Text& text) const {
    LocalizeManager::instance()->SetWordText(text, code);
    return text.text();
}

void UIPopup_Setting::SetSound() {
    sound = Word(kSoundWord, *Sound);
    // State 0 means on and anything else off, here and for notifications; a fresh record value of
    // 0 therefore reads "ON".
    Sound->SetText(sound + OnOff(UserDataManager::instance()->GetSoundState() == 0));
}

void UIPopup_Setting::SetNotification() {
    notification = Word(kNotificationWord, *Notification);
    Notification->SetText(notification + OnOff(UserDataManager::instance()->GetNotificationState() == 0));
}

void UIPopup_Setting::SetLanguage() { language = Word(kLanguageWord, *Language); }

void UIPopup_Setting::SetGooglePlay() {
    googleplay = Word(kGooglePlayWord, *GooglePlay);
    const bool in = SignedIn();
    GooglePlay->SetText(googleplay + OnOff(in));
    // Cloud save and load are offered only while signed in, so each sign-in change has to pass
    // through this method.
    GameSaveLoad->SetActive(in);
}

void UIPopup_Setting::SetReview() { Word(kReviewWord, *Review); }

void UIPopup_Setting::RelabelAll() {
    SetSound();
    SetNotification();
    SetLanguage();
    SetGooglePlay();
    SetReview();
}

void UIPopup_Setting::Open() {
    BindWidgets();
    // The language and sign-in labels are filled too, so a first opening never shows them empty.
    RelabelAll();
    if (UIGoldGem* g = UIManager::instance()->GetGoldGem()) {
        g->Show(false, false, false);
        g->SetEnable(false);
    }
}

void UIPopup_Setting::OnSound() {
    SoundManager::instance()->PlayButtonClick2();
    UserDataManager* data = UserDataManager::instance();
    // With state 1 stored, wasOff is true: 0 is stored, the label ends in "ON" and audio is
    // unpaused. With state 0 all three go the other way.
    const bool wasOff = data->GetSoundState() != 0;
    data->SetSoundState(wasOff ? 0 : 1);
    // Built from the kept word, not from the label, which already ends in "ON" or "OFF".
    Sound->SetText(sound + OnOff(wasOff));
    eng::Audio::SetPaused(!wasOff);
}

void UIPopup_Setting::OnNotification() {
    SoundManager::instance()->PlayButtonClick2();
    UserDataManager* data = UserDataManager::instance();
    const bool wasOff = data->GetNotificationState() != 0;
    data->SetNotificationState(wasOff ? 0 : 1);
    Notification->SetText(notification + OnOff(wasOff));
}

void UIPopup_Setting::OnLanguage() {
    SoundManager::instance()->PlayButtonClick2();
    UserDataManager* data = UserDataManager::instance();
    int next = data->GetLanguageType() + 1;
    // The languages run from 0 to 14: after 14 the next would be 15 and wraps to 0. A negative
    // stored value, such as -5, also lands on 0.
    if (next >= kLanguageCount || next < 0) next = 0;
    // The language must change before RelabelAll, which reads its words in the current one.
    LocalizeManager::instance()->ChangeLanguage(static_cast<LanguageType>(next));
    data->SetLanguageState(next);
    RelabelAll();
}

void UIPopup_Setting::SignIn() {
    IGameServices* services = Services();
    if (!services) {
        eng::Log::Warning("UIPopup_Setting: no game services are installed");
        SetGooglePlay();
        return;
    }
    // The answer may come after the popup is destroyed; the weak reference then gives null and
    // only the stored login state is updated.
    eng::WeakRef<UIPopup_Setting> self(this);
    services->SignIn([self](bool) {
        if (UIPopup_Setting* popup = self.get()) popup->SetGooglePlay();
        // The callback's own flag is ignored: the service is asked again, and a failed sign-in
        // leaves the stored state as it was.
        if (SignedIn()) eng::Prefs::Current().SetInt(kLoginStateKey, 0);
    });
}

void UIPopup_Setting::OnGooglePlay() {
    SoundManager::instance()->PlayButtonClick2();
    if (SignedIn()) {
        Services()->SignOut();
        SetGooglePlay();
        // 1 records a sign-out by the player; a successful sign-in puts it back to 0.
        eng::Prefs::Current().SetInt(kLoginStateKey, 1);
        return;
    }
    SignIn();
}

void UIPopup_Setting::OnReview() {
    SoundManager::instance()->PlayButtonClick2();
    UIPopupManager* popups = Popups();
    IWebAddressOpener* web = popups ? popups->ports().web : nullptr;
    if (!web) {
        eng::Log::Warning("UIPopup_Setting: no web-address opener is installed");
        return;
    }
    // Unlike the rating popup, this leaves the review state alone and stays open.
    if (!web->OpenWebAddress(SettingText(UIPopup_Rate::kReviewPageSetting)))
        eng::Log::Warning("UIPopup_Setting: the review page could not be opened");
}

// Only the achievements screen: the player's record is never touched here.
void UIPopup_Setting::OnShowAchievement() {
    SoundManager::instance()->PlayButtonClick2();
    if (IGameServices* services = Services()) services->ShowAchievements();
    else eng::Log::Warning("UIPopup_Setting: no game services are installed");
}

// The game flow draws the lobby again from the replaced record.
void UIPopup_Setting::ReloadGame() {
    if (IShellFlow* flow = UIManager::instance()->flow()) flow->ReLoadGame();
    else eng::Log::Error("UIPopup_Setting: no game flow to show the replaced record");
}

// A new player for real, stored and in memory, after the player agreed; the notice says so.
void UIPopup_Setting::OnReset() {
    eng::WeakRef<UIPopup_Setting> self(this);
    Notice(UIPopupOKStype::OKCancel, kResetQuestionWord, [self](int answer) {
        // 1 is the OK answer; anything else leaves the record untouched.
        if (answer != 1) return;
        UserDataManager* data = UserDataManager::instance();
        data->ResetData();
        // Language and sound live outside the record, so both are applied again from the reset
        // values, and before the labels are redrawn in that language.
        LocalizeManager::instance()->ChangeLanguage(static_cast<LanguageType>(data->GetLanguageType()));
        eng::Audio::SetPaused(data->GetSoundState() != 0);
        if (UIPopup_Setting* popup = self.get()) {
            popup->ReloadGame();
            popup->RelabelAll();
        }
        Notice(UIPopupOKStype::OKOnly, kResetDoneWord);
    });
}

void UIPopup_Setting::OnSave() {
    if (!SignedIn()) {
        // This press only starts the sign-in; the player has to press save again afterwards.
        SignIn();
        return;
    }
    const std::string text = UserDataManager::instance()->GetUserInfoSaveData();
    // An empty text is reported as a failure and not sent, so it cannot replace an earlier cloud
    // save.
    if (text.empty()) {
        Notice(UIPopupOKStype::OKOnly, kSaveFailedWord);
        return;
    }
    Loading(true);
    // Nothing of the popup is captured, so the answer is handled even after it closed. A result
    // other than 0 or 1 only takes the loading sign down.
    Services()->SaveGame(text, [](int result) {
        Loading(false);
        if (result == 1) Notice(UIPopupOKStype::OKOnly, kSaveDoneWord);
        else if (result == 0) Notice(UIPopupOKStype::OKOnly, kSaveFailedWord);
    });
}

void UIPopup_Setting::OnLoad() {
    if (!SignedIn()) {
        SignIn();
        return;
    }
    eng::WeakRef<UIPopup_Setting> self(this);
    Notice(UIPopupOKStype::OKCancel, kLoadQuestionWord, [self](int answer) {
        if (answer != 1) return;
        // Looked up again, since the sign-in check was made before the question was shown and the
        // services may be gone by the time it is answered.
        IGameServices* services = Services();
        if (!services) {
            Notice(UIPopupOKStype::OKOnly, kLoadFailedWord);
            return;
        }
        Loading(true);
        services->LoadGame([self](std::optional<std::string> text) {
            Loading(false);
            // A text that does not read back leaves the record as it was.
            bool loaded = false;
            try {
                // No text, a text the record refuses and an exception all leave loaded false and
                // end in the same failure notice.
                if (text && UserDataManager::instance()->SetUserInfoSaveData(*text)) {
                    // The game is redrawn only after the record took the text, and only if the
                    // popup still exists; the notice below comes either way.
                    if (UIPopup_Setting* popup = self.get()) popup->ReloadGame();
                    loaded = true;
                }
            } catch (const std::exception&) {
                eng::Log::Error("UIPopup_Setting: the cloud save could not be applied");
            }
            Notice(UIPopupOKStype::OKOnly, loaded ? kLoadDoneWord : kLoadFailedWord);
        });
    });
}
