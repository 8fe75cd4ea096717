#pragma once
// The rank server as the match end reports to it (battle/ports/IRankServer.h), carried by the
// screen's rank-server client.
#include "battle/ports/IRankServer.h"

class RankServerPort final : public IRankServer {
public:
    void RequestSendScore(const std::string& userID, int score, Reply reply) override;
};
