/*
 * Holds the shell's parts together and decides which is on screen. currentPage is the shared
 * state: ChangeLobbyPage moves it and swaps the lobby for the battle display, and the back key
 * reads it to choose where to go. A back press only sets a flag that Update uses up, and it then
 * passes from the achievements screen to popups to pages, ending at the quit dialog. FirstInit
 * hooks up messages and InitUI opens the main page; each binds the widgets first, so neither
 * depends on Awake having done it.
 */
#include "flow/shell/UIManager.h"

#include "battle/display/UIPlay.h"
#include "core/LocalizeManager.h"
#include "data/save/UserDataManager.h"
#include "engine/host/LocalGameServices.h"
#include "engine/host/OpenUrl.h"
#include "engine/host/YesNoDialog.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/UITutorialManager.h"
#include "lobby/UIMain.h"

namespace {

// A word missing in the current language falls back to the given English text, so the quit dialog
// is never blank.
std::string WordOr(int code, const char* fallback) {
    LocalizeManager* words = LocalizeManager::instance();
    const LanguageInfo* w = words->GetLanguageWord(code, words->currentLanguage());
    return w ? w->Text : fallback;
}

}  // namespace

void UIManager::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    UI_Main = shell::Bind<UIMain>(self, "UIMain");
    UI_Popup = shell::Bind<UIPopupManager>(self, "UIPopupManager");
    UI_GoldGem = shell::Bind<UIGoldGem>(self, "UIGoldGemRoot/UIGoldGem");
    BGTransition = shell::BindObject(self, "BGTransition", false);  // the reveal popups bring it
    UI_TutorialManager = shell::Bind<UITutorialManager>(self, "UITutorial", false);
}

void UIManager::Awake() {
    SceneSingleton<UIManager>::Awake();
    BindWidgets();
    // Pressed between frames (or by a script); used up in this shell's frame.
    backKey_ = eng::Input::OnBack([this] { backPressed_ = true; });
}

void UIManager::OnDestroy() {
    // The listener captures this object, so it must be gone before the object is. CheckInstance
    // keeps shutdown from bringing the message process back to life.
    if (listener_ != 0 && UIMessageProcess::CheckInstance()) UIMessageProcess::instance()->RemoveListener(listener_);
    listener_ = 0;
    SceneSingleton<UIManager>::OnDestroy();
}

// May return null, logged the first time only; callers must test the result.
IShellFlow* UIManager::flow() const {
    if (!flow_ && !flowMissingLogged_) {
        flowMissingLogged_ = true;
        eng::Log::Error("UIManager: no game flow is installed");
    }
    return flow_;
}

eng::UiMaterial UIManager::GetUIMaterial(int type) const {
    return type == 1 ? eng::UiMaterial::Grey : eng::UiMaterial::Default;
}

void UIManager::FirstInit() {
    BindWidgets();
    if (UI_Popup) UI_Popup->FirstInit();
    if (UI_GoldGem) UI_GoldGem->FirstInit();
    // A non-zero id means already listening, so a repeated FirstInit does not deliver each message
    // twice.
    if (listener_ == 0)
        listener_ = UIMessageProcess::instance()->AddListener([this](const UIMessage& m) { OnMessage(m); });
}

void UIManager::InitUI() {
    BindWidgets();
    // The lobby is made active before its Init runs.
    if (UI_Main) UI_Main->gameObject().SetActive(true);
    ShowPlayRoot(false);
    if (UI_Main) UI_Main->Init();
    if (UI_Popup) UI_Popup->Init();
    SetEnableGoldGemPopup(true);
    // Goes straight to the lobby and not through this class's ChangeLobbyPage, so currentPage is
    // not set here and the starter pack is not offered on the first opening.
    if (UI_Main) UI_Main->ChangeLobbyPage(UIPage::page_Main);
}

void UIManager::SetPlayUI(UIPlay* play) {
    UI_Play = play;
    // The battle display may be handed over before or after the play page is entered; either way
    // it takes the visibility the current page calls for.
    ShowPlayRoot(currentPage == UIPage::page_Play);
}

// The battle's display lives under a UI root of its own; that root is what shows or hides.
void UIManager::ShowPlayRoot(bool show) {
    if (UI_Play) UI_Play->gameObject().root()->SetActive(show);
}

void UIManager::ChangeLobbyPage(UIPage page) {
    BindWidgets();
    const UIPage previous = currentPage;
    // Only a real exit from battle brings the lobby and the currency display back. Moves between
    // lobby pages skip this, so they do not show a currency display that was hidden on purpose.
    if (previous == UIPage::page_Play && page != UIPage::page_Play) {
        if (UI_Main) UI_Main->gameObject().SetActive(true);
        ShowGoldGem(true);
        ShowPlayRoot(false);
    }
    // Set before the lobby or the battle display is told, so code they call sees the new page.
    currentPage = page;
    if (page == UIPage::page_Play) {
        if (UI_Main) UI_Main->gameObject().SetActive(false);
        ShowGoldGem(false);
        ShowPlayRoot(true);
        // Runs after the root is shown, so the display sets itself up while active.
        if (UI_Play) UI_Play->Init();
        return;
    }
    SetEnableGoldGemPopup(true);
    if (UI_Main) UI_Main->ChangeLobbyPage(page);
    // The starter pack is offered only on the way back to the main page from one of these six page
    // values, and only while CheckClearAllStarterPack answers false. They are compared as numbers,
    // so reordering UIPage changes which pages count.
    const int p = static_cast<int>(previous);
    const bool fromModePage = p == 1 || p == 4 || p == 6 || p == 7 || p == 8 || p == 10;
    if (page == UIPage::page_Main && fromModePage && UI_Popup &&
        !UserDataManager::instance()->CheckClearAllStarterPack())
        UI_Popup->OpenPopup_StarterPack();
}

void UIManager::SetEnableGoldGemPopup(bool enable) {
    if (UI_GoldGem) UI_GoldGem->SetEnable(enable);
}

void UIManager::ShowGoldGem(bool show) {
    if (UI_GoldGem) UI_GoldGem->gameObject().SetActive(show);
}

void UIManager::OnMessage(const UIMessage& message) {
    if (UI_Main) UI_Main->OnMessage(message);
    if (UI_Popup) UI_Popup->OnMessage(message);
}

void UIManager::Update() {
    // A page the player asked for (terms, rate, another game) that no browser opened.
    if (eng::OpenUrl::TakeFailures() > 0 && UI_Popup) UI_Popup->OpenPopup_Notice(UIPopupOKStype::OKOnly, kNoBrowserWord);
    if (!backPressed_) return;
    // Cleared before it is handled, so one press acts once; several presses between two updates
    // also count as one.
    backPressed_ = false;
    OnBackKey();
}

void UIManager::OnBackKey() {
    // The desktop's achievements screen lies over everything: the key closes it first.
    if (eng::LocalGameServices::CloseAchievements(world())) return;
    if (currentPage == UIPage::page_Play) {
        // The battle handles its own pause; a popup over it (the match result) hears the key,
        // unless a tutorial step holds it.
        if (UI_TutorialManager && UI_TutorialManager->IsRunning()) return;
        if (UI_Popup && UI_Popup->openCount() > 0) UI_Popup->ClosePopup(true);
        // In battle the key never reaches the page changes or the quit dialog below, whether or
        // not a popup was closed.
        return;
    }
    if (!GoToBack()) OpenQuitDialog();
}

// True means the key has been dealt with, even when no page changed; false makes the caller offer
// to quit. From a character upgrade in world tour mode, repeated presses lead to the world tour
// character select, the world tour, the main page and then the quit dialog.
bool UIManager::GoToBack() {
    IShellFlow* game = flow();
    if (game && game->IsTutorialState()) return false;
    // While a tutorial step holds the screen (a control lifted out of its page), no page changes
    // under it: the key only offers to quit.
    if (UI_TutorialManager && UI_TutorialManager->IsRunning()) return false;
    // An open popup takes the press, so the page beneath stays until the next one.
    if (UI_Popup && UI_Popup->ClosePopup(true)) return true;
    switch (currentPage) {
        case UIPage::page_Main:
            return false;
        case UIPage::page_CharacterSelect:
        case UIPage::page_CharacterUpgradeFromTraining:
        case UIPage::page_WorldTour:
            ChangeLobbyPage(UIPage::page_Main);
            return true;
        case UIPage::page_CharacterUpgrade:
            // This page is reached from two select screens, and the game mode tells which one to
            // return to. Without a game flow it is the ordinary select page.
            ChangeLobbyPage(game && game->GetGameMode() == GameMode::Mode_WorldTour
                                ? UIPage::page_WorldTourCharacterSelect
                                : UIPage::page_CharacterSelect);
            return true;
        case UIPage::page_WorldTourCharacterSelect:
            ChangeLobbyPage(UIPage::page_WorldTour);
            return true;
        case UIPage::page_BattleNew:
        case UIPage::page_Battle3VS3:
        case UIPage::page_BattleSurvival:
            // The lobby can hold the player on a mode page by answering false to CheckGoBack. The
            // press still counts as handled, so no quit dialog appears.
            if (!UI_Main || UI_Main->CheckGoBack()) ChangeLobbyPage(UIPage::page_Main);
            return true;
        case UIPage::page_CharacterUpgradeFromBattleNew:
            if (game) {
                switch (game->GetGameMode()) {
                    case GameMode::Mode_BattleNew: ChangeLobbyPage(UIPage::page_BattleNew); break;
                    case GameMode::Mode_Battle3VS3: ChangeLobbyPage(UIPage::page_Battle3VS3); break;
                    case GameMode::Mode_BattleSurvival: ChangeLobbyPage(UIPage::page_BattleSurvival); break;
                    // For another mode, or with no game flow, the page stays and the press is used
                    // up.
                    default: break;
                }
            }
            return true;
        case UIPage::page_Play:
            return true;
    }
    return true;
}

void UIManager::OpenQuitDialog() {
    const eng::DialogText text{WordOr(kQuitTitleWord, "Exit?"), WordOr(kQuitMessageWord, "Do you wants exit game?"),
                               WordOr(kYesWord, "Yes"), WordOr(kNoWord, "No")};
    // The answer may come after the shell is gone, so it is checked through a weak reference; the
    // flow too is fetched only then.
    eng::WeakRef<UIManager> self(this);
    eng::YesNoDialog::Ask(text, [self](bool yes) {
        if (!yes || !self) return;
        if (IShellFlow* game = self->flow()) game->ApplicationExit();
    });
}
