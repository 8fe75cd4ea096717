#pragma once
// The rank server as a finished match reports to it. The rank-server client implements it.
// The reply gets the server's code (1: accepted). A refused request never calls back; the
// bounded wait after the result covers that.
#include <functional>
#include <string>

class IRankServer {
public:
    using Reply = std::function<void(int code)>;

    virtual ~IRankServer() = default;
    virtual void RequestSendScore(const std::string& userID, int score, Reply reply) = 0;
};
