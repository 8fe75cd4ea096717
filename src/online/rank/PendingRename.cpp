/*
 * Keeps an unsettled nickname change in the preferences and finds out from the board how it ended.
 * Find only reports the outcome; the saved entry stays until Clear is called.
 */
#include "online/rank/PendingRename.h"

#include <array>

#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"
#include "online/rank/RankDataManager.h"

namespace {

constexpr const char* kNameKey = "PendingRenameName";
constexpr const char* kPrevKey = "PendingRenamePrevKey";

}  // namespace

void PendingRename::Save(const PendingRename& rename) {
    const std::array<eng::PrefsStore::StringEntry, 2> entries{{{kNameKey, rename.newName}, {kPrevKey, rename.prevUserKey}}};
    // Both strings go in one call because they only mean something as a pair.
    eng::Prefs::Current().SetStrings(entries);
}

std::optional<PendingRename> PendingRename::Load() {
    const eng::PrefsStore& prefs = eng::Prefs::Current();
    PendingRename rename{prefs.GetString(kNameKey), prefs.GetString(kPrevKey)};
    // Half a pair cannot be asked about, so it counts as nothing pending.
    if (rename.newName.empty() || rename.prevUserKey.empty()) return std::nullopt;
    return rename;
}

void PendingRename::Clear() {
    eng::PrefsStore& prefs = eng::Prefs::Current();
    prefs.DeleteKey(kNameKey);
    prefs.DeleteKey(kPrevKey);
}

void PendingRename::Find(RankDataManager& rank, const std::string& newUserKey, const std::string& prevUserKey,
                         std::function<void(Outcome)> done) {
    // The manager is captured by reference and must outlive the first answer; the old key is
    // copied for the later request.
    rank.RequestFindEntry(newUserKey, [&rank, prevUserKey, done](std::optional<int> atNew) {
        if (!atNew) return done(Outcome::Unknown);
        if (*atNew > 0) return done(Outcome::Renamed);
        rank.RequestFindEntry(prevUserKey, [done](std::optional<int> atPrev) {
            // Any answer settles it, even 0 for no entry.
            done(atPrev ? Outcome::NotRenamed : Outcome::Unknown);
        });
    });
}
