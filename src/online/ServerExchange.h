#pragma once
// One exchange with a rank or league server: a form POST over the engine's HTTP layer, tried
// again after a network error while attempts and time remain. The 20 s bound holds for the
// exchange as a whole: a retry only gets the time the attempts before it left. Only a network-level error is a failure of the transport: the reply is read whatever
// its HTTP status.
#include <functional>
#include <string>

#include "engine/net/HttpForm.h"
#include "engine/time/Coroutine.h"

struct ServerOutcome {
    bool networkError = false;
    std::string error;  // the transport's text (it never holds the address)
    std::string body;
};

// Run as a timed sequence of the client that asks. onNetworkError gets the error text of every
// failed attempt, the last included; done gets the outcome of the last attempt, exactly once.
// A base address that is not an http address fails at once as a network error.
eng::Task PostExchange(std::string url, eng::HttpForm form, int attempts,
                       std::function<void(const std::string& error)> onNetworkError,
                       std::function<void(const ServerOutcome&)> done);
