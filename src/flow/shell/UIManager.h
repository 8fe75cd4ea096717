#pragma once
// The UI root of the game screen: owns the current page, switches between the lobby pages and
// the battle, passes every UI message on to the lobby pages and the open popups, and is the only
// listener of the back key: the key goes to the top popup, else steps the page back by a fixed
// table, and on the main page asks whether to quit.
#include "core/SceneSingleton.h"
#include "core/UIMessage.h"
#include "core/UIMessageProcess.h"
#include "engine/input/Subscription.h"
#include "engine/ui/Image.h"
#include "lobby/UIPage.h"

class IShellFlow;
class UIGoldGem;
class UIMain;
class UIPlay;
class UIPopupManager;
class UITutorialManager;
namespace eng {
class GameObject;
}

class UIManager : public SceneSingleton<UIManager> {
public:
    // The quit dialog's words and what shows when one is missing.
    static constexpr int kQuitTitleWord = 426;
    static constexpr int kQuitMessageWord = 485;
    static constexpr int kYesWord = 47;
    static constexpr int kNoWord = 34;
    // "The page could not be opened": a web link found no browser.
    static constexpr int kNoBrowserWord = 10089;

    UIMain* GetMainUI() const { return UI_Main; }
    UIPlay* GetPlayUI() const { return UI_Play; }
    UIPopupManager* GetPopup() const { return UI_Popup; }
    UIGoldGem* GetGoldGem() const { return UI_GoldGem; }
    UITutorialManager* GetUITutorialManager() const { return UI_TutorialManager; }
    eng::GameObject* GetBGTransition() const { return BGTransition; }
    UIPage GetCurrentPage() const { return currentPage; }
    eng::UiMaterial GetUIMaterial(int type) const;
    // Whether the lobby's main page is the current page (the battle's training-fighter rule).
    bool IsMainPageCurrent() const { return currentPage == UIPage::page_Main; }

    void FirstInit();
    // The lobby's start-up: lobby root on, battle root off, the popups and the main page.
    // (Init itself is the scene singleton's registration, run on every lookup.)
    void InitUI();
    void ChangeLobbyPage(UIPage page);
    void SetEnableGoldGemPopup(bool enable);
    void ShowGoldGem(bool show);
    void OnMessage(const UIMessage& message);
    // The back key's step; false when it was not used (the quit dialog opens).
    bool GoToBack();
    // The back key as the shell hears it (the key, or a page's on-screen back button).
    void OnBackKey();

    // The game flow controller, and the battle's display once it is built.
    void SetFlow(IShellFlow* flow) { flow_ = flow; }
    IShellFlow* flow() const;
    void SetPlayUI(UIPlay* play);

    bool showDailyMissionPopup = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindWidgets();
    void OpenQuitDialog();
    void ShowPlayRoot(bool show);

    UIMain* UI_Main = nullptr;
    UIPlay* UI_Play = nullptr;
    UIPopupManager* UI_Popup = nullptr;
    UIGoldGem* UI_GoldGem = nullptr;
    UITutorialManager* UI_TutorialManager = nullptr;
    eng::GameObject* BGTransition = nullptr;
    UIPage currentPage = UIPage::page_Main;

    IShellFlow* flow_ = nullptr;
    mutable bool flowMissingLogged_ = false;
    eng::Subscription backKey_;
    bool backPressed_ = false;
    bool bound_ = false;
    UIMessageProcess::ListenerId listener_ = 0;
};
