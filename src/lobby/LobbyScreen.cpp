/*
 * Brings the game screen up in a fixed order: components, screen, tables, then the UI with its
 * flow. A missing screen or UI ends in null, while a missing game flow is only logged and its
 * steps are skipped.
 */
#include "lobby/LobbyScreen.h"

#include "core/TimeManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameManager.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

void LobbyScreen::RegisterComponents() { RegisterGameComponents(); }

UIManager* LobbyScreen::Open(eng::World& world) {
    RegisterComponents();
    if (!world.LoadScreen(kScreen)) {
        eng::Log::Error("The game screen could not be loaded");
        return nullptr;
    }
    TimeManager::instance();
    TableManager::instance()->LoadGameTable([] {});
    auto* flow = world.FindObjectOfType<GameManager>(true);
    // Looked for before instance() is used below, so a screen without a UI ends here with a log
    // line.
    if (!UIManager::IsInstance() && !world.FindObjectOfType<UIManager>(true)) {
        eng::Log::Error("The game screen has no UI");
        return nullptr;
    }
    UIManager* ui = UIManager::instance();
    if (!flow) eng::Log::Error("The game screen has no game flow");
    // The UI gets its flow before FirstInit and InitUI run.
    ui->SetFlow(flow);
    // The time away is credited before the lobby shows the cards.
    if (flow) flow->CheckIdleReward();
    ui->FirstInit();
    if (flow) flow->OpenByHand();
    ui->InitUI();
    if (flow) flow->InitTrainingRooms();
    if (ui->GetPopup()) ui->GetPopup()->LobbyReady();
    return ui;
}
