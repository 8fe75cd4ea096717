/*
 * Holds one weak reference to each of two clients for the whole program, set together by Install.
 * Either getter returns null before Install or once its client is destroyed, so callers test the
 * result every time.
 */
#include "online/ranking/RankingPorts.h"

#include "engine/scene/Object.h"
#include "engine/util/Log.h"
#include "online/league/BattleModeComs.h"
#include "online/rank/RankDataManager.h"

namespace {

// Weak: a test's world (and its clients) may go before the next one installs its own.
eng::WeakRef<RankDataManager> rank_;
eng::WeakRef<BattleModeComs> league_;
bool rankMissingLogged_ = false;
bool leagueMissingLogged_ = false;

}  // namespace

void RankingPorts::Install(RankDataManager* rank, BattleModeComs* league) {
    rank_ = rank;
    league_ = league;
    // Each installation may report a missing client once more; otherwise repeated calls would
    // flood the log.
    rankMissingLogged_ = leagueMissingLogged_ = false;
}

RankDataManager* RankingPorts::Rank() {
    if (!rank_.get() && !rankMissingLogged_) {
        rankMissingLogged_ = true;
        eng::Log::Error("RankingPorts: no rank-server client is installed");
    }
    return rank_.get();
}

BattleModeComs* RankingPorts::League() {
    if (!league_.get() && !leagueMissingLogged_) {
        leagueMissingLogged_ = true;
        eng::Log::Error("RankingPorts: no league front is installed");
    }
    return league_.get();
}
