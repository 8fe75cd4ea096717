#include "lobby/LobbyScreen.h"

#include "battle/display/BattleScreen.h"
#include "core/TimeManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/shell/ShellComponents.h"
#include "flow/shell/UIManager.h"
#include "lobby/LobbyDuelFlow.h"
#include "online/ranking/RankingComponents.h"
#include "popups/settings/SettingsPopupComponents.h"

void LobbyScreen::RegisterComponents() {
    BattleScreen::RegisterComponents();
    RegisterShellComponents();
    RegisterRankingComponents();
    RegisterSettingsPopupComponents();
}

UIManager* LobbyScreen::Open(eng::World& world) {
    RegisterComponents();
    if (!world.LoadScreen(kScreen)) {
        eng::Log::Error("The game screen could not be loaded");
        return nullptr;
    }
    TimeManager::instance();
    TableManager::instance()->LoadGameTable([] {});
    auto* flow = world.FindObjectOfType<LobbyDuelFlow>(true);
    if (!UIManager::IsInstance() && !world.FindObjectOfType<UIManager>(true)) {
        eng::Log::Error("The game screen has no UI");
        return nullptr;
    }
    UIManager* ui = UIManager::instance();
    if (!flow) eng::Log::Error("The game screen has no game flow");
    ui->SetFlow(flow);
    ui->FirstInit();
    ui->InitUI();
    return ui;
}
