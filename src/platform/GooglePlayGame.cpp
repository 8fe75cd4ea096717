/*
 * Wraps the local game services in sign-in, achievement, score and saved-game calls. Sign-in runs
 * from InitializeGPGS through a one-second wait to LoginGPGS. Saving and loading first open the
 * saved game by name, then go on to Commit or Read from the open's answer. Callbacks wait in
 * member slots until the service answers, so a later request of the same kind replaces the stored
 * one. Service answers reach this object through weak references, so one that arrives after its
 * destruction is dropped.
 */
#include "platform/GooglePlayGame.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/scene/World.h"
#include "engine/util/Log.h"

using Services = eng::LocalGameServices;

void GooglePlayGame::OnCreate() {
    SceneSingleton::OnCreate();
    if (!gameObject().parent()) world().KeepAcrossLoads(&gameObject());
}

void GooglePlayGame::InitializeGPGS(std::function<void(bool)> callback) {
    bLogin = false;
    if (!initialize) {
        eng::Log::Info("GooglePlayGame: game services set up with saved games");
        initialize = true;
    }
    StartCoroutine(Login(std::move(callback)));
}

eng::Task GooglePlayGame::Login(std::function<void(bool)> callback) {
    co_await eng::Wait(1.0f);
    LoginGPGS(std::move(callback));
}

void GooglePlayGame::LoginGPGS(std::function<void(bool)> callback) {
    // Stored before the service is asked, because LoginCallBackGPGS takes its callback from this
    // member.
    login_Result = std::move(callback);
    if (!Services::IsSignedIn()) {
        eng::WeakRef<GooglePlayGame> self(this);
        Services::SignIn(world(), [self](bool success, const std::string& message) {
            if (GooglePlayGame* me = self.get()) me->LoginCallBackGPGS(success, message);
        });
        return;
    }
    if (login_Result) login_Result(true);
}

void GooglePlayGame::LoginCallBackGPGS(bool success, const std::string& /*message*/) {
    bLogin = success;
    // The service's message may name the account: only the outcome is written.
    eng::Log::Info(std::string("LoginCallBackGPGS ") + (success ? "True" : "False"));
    if (login_Result) login_Result(success);
}

void GooglePlayGame::LogoutGPGS() {
    if (!Services::IsSignedIn()) return;
    Services::SignOut();
    bLogin = false;
}

// Asks the service itself instead of bLogin, so the answer does not depend on InitializeGPGS
// having run.
bool GooglePlayGame::IsLogin() const { return Services::IsSignedIn(); }

void GooglePlayGame::ShowAchievementUI() {
    if (useGooglePlayGame) Services::ShowAchievements(world());
}

void GooglePlayGame::SetAchievemntGame(const std::string& key) { Services::ReportProgress(key, 100.0); }

std::optional<std::string> GooglePlayGame::GetUserName() const {
    if (!Services::IsSignedIn()) return std::nullopt;
    return Services::UserName();
}

std::optional<std::string> GooglePlayGame::GetUserID() const {
    if (!Services::IsSignedIn()) return std::nullopt;
    return Services::UserId();
}

// The desktop's services have no board screen; their boards keep each board's best score.
void GooglePlayGame::ShowLeaderBoard() {}
void GooglePlayGame::SendBoardScore(int score) {
    if (useGooglePlayGame) Services::ReportScore(kBoardId, score);
}

eng::Task GooglePlayGame::LoadAchievements() {
    co_await eng::Wait(2.0f);
    auto list = Services::Achievements();
    // An empty answer leaves the achievements loaded earlier in place.
    if (list.empty()) eng::Log::Info("No achievements returned");
    else achievementData = std::move(list);
}

// Builds the text by hand from local calendar seconds: 0 gives "Saved game at 1/1/1970 12:00:00
// AM".
std::string GooglePlayGame::SaveDescription() const {
    const double local = world().clock().LocalCalendarNow();
    const auto secs = static_cast<int64_t>(std::floor(local));
    int64_t days = secs / 86400, rest = secs % 86400;
    // Division truncates toward zero, so a time before 1970 needs a borrow: -1 second gives day 0
    // and rest -1, corrected to day -1 and rest 86399.
    if (rest < 0) rest += 86400, --days;
    // Civil date from days since 1970-01-01.
    const int64_t z = days + 719468, era = (z >= 0 ? z : z - 146096) / 146097;
    // Years are counted from March here, which puts the leap day last. Day 0 has z 719468 and era
    // 4, so doe is 135080, yoe 369 and doy 306.
    const int64_t doe = z - era * 146097, yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    // Turns the March-based month back: mp 10 becomes January, and January and February belong to
    // the next calendar year, so 369 + 1600 + 1 gives 1970.
    const int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9, y = yoe + era * 400 + (m <= 2);
    const int64_t h = rest / 3600, mi = rest / 60 % 60, s = rest % 60;
    return fmt::format("Saved game at {}/{}/{} {}:{:02}:{:02} {}", m, d, y, h % 12 == 0 ? 12 : h % 12, mi, s,
                       h < 12 ? "AM" : "PM");
}

// Adds only the part of this run not yet committed: a game opened with 60000 ms, counted until
// second 30 and saved at second 50, gives 80000 ms.
int64_t GooglePlayGame::PlayedTimeMs(const Services::SavedGame& game) const {
    const double run = world().time().realtimeSinceStartup() - playedCountedUntil_;
    return game.playedTimeMs + static_cast<int64_t>(std::max(0.0, run) * 1000.0);
}

// Runs `opened` only when the open succeeds and this object still exists; a failure is logged.
void GooglePlayGame::OpenSavedGame(const std::string& name, std::function<void(const Services::SavedGame&)> opened) {
    eng::WeakRef<GooglePlayGame> self(this);
    Services::Open(world(), name, [self, opened = std::move(opened)](bool success, const Services::SavedGame& game) {
        if (!self.get()) return;
        if (!success) {
            eng::Log::Warning("The saved game could not be opened");
            return;
        }
        opened(game);
    });
}

void GooglePlayGame::Commit(const Services::SavedGame& game, const std::string& gameData) {
    eng::WeakRef<GooglePlayGame> self(this);
    // Taken before the commit starts, so time that passes while the service works counts toward
    // the next save.
    const double now = world().time().realtimeSinceStartup();
    Services::Commit(world(), game, gameData, SaveDescription(), PlayedTimeMs(game),
                     [self, now](bool success, const Services::SavedGame&) {
                         GooglePlayGame* me = self.get();
                         if (!me) return;
                         // Moved only on success: after a failed commit the same stretch is
                         // counted again next time, not lost.
                         if (success) me->playedCountedUntil_ = now;
                         if (me->saveDataCallback) me->saveDataCallback(success ? 1 : 0);
                     });
}

void GooglePlayGame::Read(const Services::SavedGame& game) {
    eng::WeakRef<GooglePlayGame> self(this);
    Services::Read(world(), game, [self](bool success, const std::string& bytes) {
        GooglePlayGame* me = self.get();
        if (!me || !me->loadDataCallback) return;
        // None marks a failed read, which keeps it apart from a saved game whose text is empty.
        me->loadDataCallback(success ? std::optional<std::string>(bytes) : std::nullopt);
    });
}

void GooglePlayGame::SaveGameData(const std::string& gameData, std::function<void(int)> callback) {
    saveDataCallback = std::move(callback);
    eng::WeakRef<GooglePlayGame> self(this);
    OpenSavedGame(saveFileName, [self, gameData](const Services::SavedGame& game) {
        if (GooglePlayGame* me = self.get()) me->Commit(game, gameData);
    });
}

void GooglePlayGame::LoadGameData(std::function<void(std::optional<std::string>)> callback) {
    loadDataCallback = std::move(callback);
    eng::WeakRef<GooglePlayGame> self(this);
    OpenSavedGame(saveFileName, [self](const Services::SavedGame& game) {
        if (GooglePlayGame* me = self.get()) me->Read(game);
    });
}

void GooglePlayGame::ShowSelectUI(bool load) {
    saveLoadType = load ? 1 : 2;
    // The desktop keeps one saved game: choosing is choosing it.
    eng::WeakRef<GooglePlayGame> self(this);
    OpenSavedGame(saveFileName, [self](const Services::SavedGame& game) {
        GooglePlayGame* me = self.get();
        if (!me) return;
        if (me->saveLoadType == 2) me->Commit(game, "");
        else me->Read(game);
    });
}
