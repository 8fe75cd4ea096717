/*
 * Forwards the popup's calls to the GooglePlayGame singleton, looked up anew on each call, so
 * nothing is cached here. The instance is used without a null check and must exist before any
 * call. Callbacks are moved on, not kept.
 */
#include "platform/GameServicesPort.h"

#include <utility>

#include "platform/GooglePlayGame.h"

bool GameServicesPort::IsLogin() const { return GooglePlayGame::instance()->IsLogin(); }
void GameServicesPort::SignIn(std::function<void(bool)> answer) {
    GooglePlayGame::instance()->InitializeGPGS(std::move(answer));
}
void GameServicesPort::SignOut() { GooglePlayGame::instance()->LogoutGPGS(); }
void GameServicesPort::ShowAchievements() { GooglePlayGame::instance()->ShowAchievementUI(); }
void GameServicesPort::SaveGame(const std::string& text, std::function<void(int)> answer) {
    GooglePlayGame::instance()->SaveGameData(text, std::move(answer));
}
void GameServicesPort::LoadGame(std::function<void(std::optional<std::string>)> answer) {
    GooglePlayGame::instance()->LoadGameData(std::move(answer));
}
