#include "flow/GameManager.h"

#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIManager.h"

void GameManager::OnCreate() {
    SceneSingleton<GameManager>::OnCreate();
    LastPlayWorldRound = UserDataManager::instance()->GetCurrentWorldTourRoundNo();
}

GameMode GameManager::GetGameMode() const {
    const IShellFlow* flow = UIManager::IsInstance() ? UIManager::instance()->flow() : nullptr;
    return flow ? flow->GetGameMode() : GameMode::Mode_Battle;
}

void GameManager::StartPlay() {
    IShellFlow* flow = UIManager::IsInstance() ? UIManager::instance()->flow() : nullptr;
    if (!flow) {
        eng::Log::Error("GameManager: no game flow to start the match");
        return;
    }
    flow->StartPlay();
}
