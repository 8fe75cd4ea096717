/*
 * Turns the main page's button messages into page changes, popups or a quick match. Awake ties
 * message names to handlers; a mode button sends its mode number, which OnMode range-checks,
 * passes to the shell flow and maps to a page through PageOfMode. OnStartDuel goes round the pages
 * and drives GameManager directly.
 */
#include "lobby/UILobbyMainPage.h"

#include <variant>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

namespace {

// The popup manager can be null, so the handlers below test it and a tap without one does nothing.
UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }

}  // namespace

void UILobbyMainPage::Awake() {
    BindMessage("OnMode", [this](const eng::MessageArg& arg) {
        if (const int* mode = std::get_if<int>(&arg)) OnMode(*mode);
        else eng::Log::Warning("OnMode: the button names no mode");
    });
    BindMessage("OnStartDuel", [this] { OnStartDuel(); });
    BindMessage("OnOpenSetting", [] {
        if (UIPopupManager* p = Popups()) p->OpenPopup_Setting();
    });
    BindMessage("OnOpenDailyMission", [] {
        if (UIPopupManager* p = Popups()) p->OpenPopup_DailyMission({});
    });
    BindMessage("OnOpenRanking", [] {
        if (UIPopupManager* p = Popups()) p->OpenPopup_Ranking();
    });
}

void UILobbyMainPage::ChangePage(UIPage page) { gameObject().SetActive(page == UIPage::page_Main); }

// Modes without a page of their own, Mode_Battle among them, fall through to character select.
UIPage UILobbyMainPage::PageOfMode(int mode) {
    switch (static_cast<GameMode>(mode)) {
        case GameMode::Mode_WorldTour: return UIPage::page_WorldTour;
        case GameMode::Mode_BattleNew: return UIPage::page_BattleNew;
        case GameMode::Mode_Battle3VS3: return UIPage::page_Battle3VS3;
        case GameMode::Mode_BattleSurvival: return UIPage::page_BattleSurvival;
        default: return UIPage::page_CharacterSelect;
    }
}

void UILobbyMainPage::OnMode(int mode) {
    // Mode_BattleSurvival is the upper bound, so a mode added after it in the enum is refused here
    // until the bound moves.
    if (mode < 0 || mode > static_cast<int>(GameMode::Mode_BattleSurvival)) {
        eng::Log::Warning("OnMode: no mode " + std::to_string(mode));
        return;
    }
    UIManager* ui = UIManager::instance();
    // Without a flow the mode is not stored, but the page still changes.
    if (IShellFlow* flow = ui->flow()) flow->SetGameMode(static_cast<GameMode>(mode));
    ui->ChangeLobbyPage(PageOfMode(mode));
}

// Today's duel: a battle-mode match with the player's first owned character, until the lobby's
// character select hands over a pick of its own.
void UILobbyMainPage::OnStartDuel() {
    if (!GameManager::IsInstance()) {
        eng::Log::Error("OnStartDuel: the game screen has no game flow");
        return;
    }
    GameManager* flow = GameManager::instance();
    UserDataManager* data = UserDataManager::instance();
    std::vector<int> pick;
    // Stops at the first unlocked character in the table's own order, so pick holds at most one
    // number.
    for (const auto& [no, row] : TableManager::instance()->CharacterList)
        if (data->IsCharacterUnlock(no)) {
            pick.push_back(no);
            break;
        }
    flow->SetGameMode(GameMode::Mode_Battle);
    flow->SetGameCharacterInfo(pick);
    flow->StartPlay();
}
