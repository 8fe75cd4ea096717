#pragma once
// What carries requests over the wire. The game's transport is libcurl's multi interface;
// tests put a scripted one in its place. Transports never block: Poll drives the transfers
// and reports those that finished.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

struct HttpCall {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body;  // the encoded form of a POST
    // The request ends as a network error once this much time has passed; 0 or more than the
    // service's own bound: that bound.
    double timeoutSeconds = 0;
};

struct HttpReply {
    bool networkError = false;  // no HTTP reply at all (refused, reset, empty, garbled, timed out)
    long status = 0;            // the HTTP status when there was a reply
    std::string error;          // empty on success; a generic text otherwise (never the address)
    std::string body;
};

class HttpTransport {
public:
    using Id = uint64_t;
    using Finished = std::function<void(Id, HttpReply)>;

    virtual ~HttpTransport() = default;
    virtual void Begin(Id id, const HttpCall& call) = 0;
    // Drops a transfer; it is never reported afterwards.
    virtual void Cancel(Id id) = 0;
    // Drives the transfers without blocking and reports each finished one once.
    virtual void Poll(const Finished& finished) = 0;
};

}  // namespace eng
