#pragma once
// The league servers as a finished league match reports to them. The league-server client
// implements it. The reply gets (code, rank, score), code 1 when the server took the result.
#include <functional>
#include <string>

#include "data/types/GameMode.h"

class ILeagueServer {
public:
    using Reply = std::function<void(int result, int rank, int score)>;

    virtual ~ILeagueServer() = default;
    // A season of this league mode is running (its league state has season state 1).
    virtual bool IsSeasonRunning(GameMode mode) const = 0;
    // gameResult: 1 or 0 for a won or lost team match, the finishing place in survival.
    virtual void RequestEndGame(GameMode mode, const std::string& userID, int gameResult, Reply reply) = 0;
};
