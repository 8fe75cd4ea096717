#pragma once
// Frames for tests that talk to a real socket. A frame costs microseconds and a loaded machine's
// loopback server takes its milliseconds, so frames stepped while a request is still on its way do
// not count toward the limit: every request ends within its own real-time bound, and past that
// bound every frame counts again, so the wait always ends.
#include <chrono>
#include <thread>

#include "engine/net/HttpService.h"
#include "support/TestWorld.h"

template <class F>
bool StepUntilAnswered(TestWorld& t, F&& condition, int maxFrames = 1000) {
    using Clock = std::chrono::steady_clock;
    const auto realBound = Clock::now() + std::chrono::duration<double>(eng::HttpService::kTimeoutSeconds + 5);
    for (int counted = 0; counted < maxFrames;) {
        if (condition()) return true;
        const auto* http = static_cast<const eng::HttpService*>(t.world.RegisteredSingleton(typeid(eng::HttpService)));
        const bool waiting = http && http->pendingCount() > 0;
        if (!waiting || Clock::now() > realBound) ++counted;
        t.world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}
