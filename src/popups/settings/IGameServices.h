#pragma once
// The game services as the settings popup uses them: sign-in, the achievements screen and one
// cloud-saved text. The platform's game services implement it; every answer comes later, once,
// on the main thread (a service that never answers leaves the caller's loading overlay to its
// own timer).
#include <functional>
#include <optional>
#include <string>

class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual bool IsLogin() const = 0;
    virtual void SignIn(std::function<void(bool)> answer) = 0;
    virtual void SignOut() = 0;
    virtual void ShowAchievements() = 0;
    // 1 saved, 0 failed.
    virtual void SaveGame(const std::string& text, std::function<void(int)> answer) = 0;
    // The saved text, or none when there is none or it could not be read.
    virtual void LoadGame(std::function<void(std::optional<std::string>)> answer) = 0;
};
