#include "flow/GameManager.h"

#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIManager.h"

namespace {

IShellFlow* Flow() { return UIManager::IsInstance() ? UIManager::instance()->flow() : nullptr; }

}  // namespace

GameMode GameManager::GetGameMode() const {
    if (IShellFlow* f = Flow()) return f->GetGameMode();
    return mode_;
}

void GameManager::SetGameMode(GameMode mode) {
    mode_ = mode;
    if (IShellFlow* f = Flow()) f->SetGameMode(mode);
}

bool GameManager::IsTutorialState() const {
    IShellFlow* f = Flow();
    return f && f->IsTutorialState();
}

void GameManager::SetLobbyStage(int state) {
    if (IShellFlow* f = Flow()) f->SetLobbyStage(state);
}

void GameManager::StartPlay() {
    if (IShellFlow* f = Flow()) f->StartPlay();
}
