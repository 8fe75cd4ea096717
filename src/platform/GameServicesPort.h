/*
 * Lets the settings popup work against the IGameServices interface without knowing GooglePlayGame.
 * The class holds no state; sign-in, save and load answer through callbacks.
 */
#pragma once
// The settings popup's game services over GooglePlayGame.
#include "popups/settings/IGameServices.h"

class GameServicesPort : public IGameServices {
public:
    bool IsLogin() const override;
    void SignIn(std::function<void(bool)> answer) override;
    void SignOut() override;
    void ShowAchievements() override;
    void SaveGame(const std::string& text, std::function<void(int)> answer) override;
    void LoadGame(std::function<void(std::optional<std::string>)> answer) override;
};
