/*
 * Answers the match end's questions by passing them to the shared BattleModeComs; a mode without
 * data there counts as having no running season.
 */
#include "online/league/LeagueServerPort.h"

#include "online/league/BattleModeComs.h"

bool LeagueServerPort::IsSeasonRunning(GameMode mode) const {
    const BattleModeData* data = BattleModeComs::instance()->GetData(mode);
    return data && data->seasonState == 1;
}

void LeagueServerPort::RequestEndGame(GameMode mode, const std::string& userID, int gameResult, Reply reply) {
    BattleModeComs::instance()->RequestEndGame(mode, userID, gameResult, std::move(reply));
}
