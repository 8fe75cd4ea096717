#include "lobby/LobbyScreen.h"

#include "battle/display/BattleScreen.h"
#include "core/TimeManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/shell/ShellComponents.h"
#include "flow/shell/UIManager.h"
#include "lobby/LobbyDuelFlow.h"
#include "platform/ads/ScriptedRewardVideo.h"
#include "popups/PopupComponents.h"
#include "popups/result/OnlineResultStandings.h"
#include "flow/shell/UIPopupManager.h"

void LobbyScreen::RegisterComponents() {
    BattleScreen::RegisterComponents();
    RegisterShellComponents();
    RegisterPopupComponents();
}

// Until the game's wiring installs the platform's services, the popups get the scripted video
// (which also answers reachability) and the rank and league clients' standings.
void LobbyScreen::InstallPopupPorts(eng::World& world, UIPopupManager& popups) {
    static OnlineResultStandings standings;
    eng::GameObject* host = world.CreateObject("PlatformStandIns");
    auto* video = host->AddComponent<ScriptedRewardVideo>();
    PopupPorts ports = popups.ports();
    if (!ports.video) ports.video = video;
    if (!ports.network) ports.network = video;
    if (!ports.standings) ports.standings = &standings;
    popups.SetPorts(ports);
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
    if (UIPopupManager* popups = ui->GetPopup()) InstallPopupPorts(world, *popups);
    return ui;
}
