#pragma once
// The world's web requests. A component (kept across screen loads) that polls its transport in
// Update, once a frame, so requests advance while the game is paused too (a frame system would
// stop with the time scale). A request still running 20 s after it was sent (or its own shorter
// time-out) ends as a network error; every request ends exactly once. The seconds are real time,
// not frames: a run without a window steps frames as fast as it can, so frames say nothing about
// how long a server took.
#include <functional>
#include <memory>
#include <map>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"
#include "engine/scene/Component.h"

namespace eng {

class World;

class HttpService final : public Component {
public:
    static constexpr double kTimeoutSeconds = 20.0;
    // Seconds on a clock that only moves forward; the machine's steady clock unless tests put
    // their own in place.
    using Clock = std::function<double()>;

    // The world's service, made on first use with the libcurl transport; null while quitting.
    static HttpService* Of(World& world);

    // Puts another transport in place (tests); requests still running end as network errors.
    void SetTransport(std::unique_ptr<HttpTransport> transport);
    // Requests already running keep the deadlines they were given.
    void SetClock(Clock clock);
    HttpRequest Send(HttpCall call);
    // The clock time-outs are counted on, in seconds (also for waits on a server's answer elsewhere).
    double now() const { return clock_(); }
    size_t pendingCount() const { return pending_.size(); }

    void Update() override;
    // Requests still running end as network errors without their callbacks: their owners are
    // going away with the world.
    void OnDestroy() override;

private:
    struct Pending {
        std::shared_ptr<HttpRequest::State> state;
        double deadline = 0;
    };
    void AbortAll(bool notify);
    void Complete(HttpTransport::Id id, HttpReply reply);
    void ExpireOverdue();

    static double SteadySeconds();

    Clock clock_ = &SteadySeconds;
    std::unique_ptr<HttpTransport> transport_;
    std::map<HttpTransport::Id, Pending> pending_;  // in send order, so timeouts end in order
    HttpTransport::Id nextId_ = 1;
};

}  // namespace eng
