#pragma once
// The rank server as the match end reports to it (ports/IRankServer.h), carried by the
// screen's rank-server client.
#include "ports/IRankServer.h"

class RankServerPort final : public IRankServer {
public:
    void RequestSendScore(const std::string& userID, int score, Reply reply) override;
};
