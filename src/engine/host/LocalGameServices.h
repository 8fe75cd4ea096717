#pragma once
// The desktop's game services: a local sign-in, achievements and saved games kept in the data
// folder ("gameservices/"). A saved game keeps its bytes, a description and the played time;
// when two runs commit over the same opened version, both versions are kept and the next open
// resolves the conflict in favour of the longest played time. Answers arrive at the end of the
// frame, as a service's would.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class World;

class LocalGameServices {
public:
    struct Achievement {
        std::string id;
        double percent = 0;
    };
    struct SavedGame {
        std::string name;
        std::string description;
        int64_t playedTimeMs = 0;
        int64_t version = 0;  // the version this handle opened (0: a new game)
    };
    using SignInAnswer = std::function<void(bool success, const std::string& message)>;
    using OpenAnswer = std::function<void(bool success, const SavedGame& game)>;
    using ReadAnswer = std::function<void(bool success, const std::string& bytes)>;

    static bool IsSignedIn();
    static void SignIn(World& world, SignInAnswer answer);
    static void SignOut();
    // The local user's name and id; empty when signed out.
    static std::string UserName();
    static std::string UserId();

    // Progress only grows; 100 unlocks.
    static void ReportProgress(const std::string& id, double percent);
    static std::vector<Achievement> Achievements();
    // Score boards: each keeps the best score reported to it (none reported reads nullopt).
    static void ReportScore(const std::string& boardId, int64_t score);
    static std::optional<int64_t> BestScore(const std::string& boardId);
    // The achievements screen: an overlay listing them, with Close ("GameServices/Close").
    static void ShowAchievements(World& world);
    // Takes the achievements screen away (the back key's first answer); false when none is up.
    static bool CloseAchievements(World& world);
    static constexpr const char* kAchievementsScreen = "GameServices";

    // Opens a saved game by plain name (a missing one opens as new), resolving conflicts.
    static void Open(World& world, const std::string& name, OpenAnswer answer);
    static void Read(World& world, const SavedGame& game, ReadAnswer answer);
    // Writes the bytes with the description and played time.
    static void Commit(World& world, const SavedGame& game, std::string bytes, std::string description,
                       int64_t playedTimeMs, OpenAnswer answer);

    // Signed out, for tests.
    static void Reset();
};

}  // namespace eng
