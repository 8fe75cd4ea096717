#pragma once
// The league servers as the match end reports to them (ports/ILeagueServer.h), carried
// by the league front.
#include "ports/ILeagueServer.h"

class LeagueServerPort final : public ILeagueServer {
public:
    bool IsSeasonRunning(GameMode mode) const override;
    void RequestEndGame(GameMode mode, const std::string& userID, int gameResult, Reply reply) override;
};
