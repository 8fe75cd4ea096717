#pragma once
// A nickname change sent to the rank server whose outcome the game does not know yet: the new
// name and the player's board id under the old one, kept in the preferences so that a lost
// answer is settled by asking the server later, at the latest on the next start. The board has
// the player's entry under exactly one of the two ids (or under neither, for a player without
// scores), so asking for both tells what happened.
#include <functional>
#include <optional>
#include <string>

class RankDataManager;

struct PendingRename {
    enum class Outcome {
        Renamed,     // the board holds the entry under the new id
        NotRenamed,  // under the old id, or under neither
        Unknown,     // no readable answer: ask again later
    };

    std::string newName;
    std::string prevUserKey;

    static void Save(const PendingRename& rename);
    static std::optional<PendingRename> Load();
    static void Clear();
    // Asks the board for the new id, then (when it is not there) for the old one.
    static void Find(RankDataManager& rank, const std::string& newUserKey, const std::string& prevUserKey,
                     std::function<void(Outcome)> done);
};
