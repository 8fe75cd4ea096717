#pragma once
// The game services: sign-in (after a second), achievements, and one cloud saved game,
// "tobrel_save", holding one text. On the desktop the services are local (engine/host/
// LocalGameServices). A commit carries the played time (the opened game's plus this run's since
// it was last counted), so conflicts resolved "longest played time wins" keep the copy played
// longest. Sign-in messages, names and ids never reach the log.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/save/AchievementReporter.h"
#include "engine/host/LocalGameServices.h"

class GooglePlayGame : public SceneSingleton<GooglePlayGame>, public AchievementReporter {
public:
    void OnCreate() override;

    void InitializeGPGS(std::function<void(bool)> callback);
    void LogoutGPGS();
    bool IsLogin() const;
    void ShowAchievementUI();
    void SetAchievemntGame(const std::string& key) override;
    void SaveGameData(const std::string& gameData, std::function<void(int)> callback);
    void LoadGameData(std::function<void(std::optional<std::string>)> callback);
    std::optional<std::string> GetImageGPGS() const { return std::nullopt; }  // the desktop has no pictures
    std::optional<std::string> GetUserName() const;
    std::optional<std::string> GetUserID() const;
    void ShowLeaderBoard();
    void SpecialShowLeaderBoard() {}
    void SendBoardScore(int score);
    eng::Task LoadAchievements();
    void ShowSelectUI(bool load);

    bool login() const { return bLogin; }
    // "Saved game at " and the local date and time.
    std::string SaveDescription() const;

    bool useGooglePlayGame = true;
    static constexpr const char* kBoardId = "ID";
    bool initialize = false;
    std::string saveFileName = "tobrel_save";
    int saveLoadType = 0;
    std::vector<eng::LocalGameServices::Achievement> achievementData;

private:
    eng::Task Login(std::function<void(bool)> callback);
    void LoginGPGS(std::function<void(bool)> callback);
    void LoginCallBackGPGS(bool success, const std::string& message);
    void OpenSavedGame(const std::string& name, std::function<void(const eng::LocalGameServices::SavedGame&)> opened);
    void Commit(const eng::LocalGameServices::SavedGame& game, const std::string& gameData);
    void Read(const eng::LocalGameServices::SavedGame& game);
    int64_t PlayedTimeMs(const eng::LocalGameServices::SavedGame& game) const;

    std::function<void(bool)> login_Result;
    bool bLogin = false;
    std::function<void(int)> saveDataCallback;
    std::function<void(std::optional<std::string>)> loadDataCallback;
    double playedCountedUntil_ = 0;  // real seconds of this run already in a committed played time
};
