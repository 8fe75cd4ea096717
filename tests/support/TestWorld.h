#pragma once
// A headless world for tests: fake wall clock, seeded random source, its own empty in-memory
// preferences, frames stepped by hand.
#include <chrono>
#include <memory>

#include "engine/net/HttpService.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/time/WallClock.h"

struct TestWorld {
    TestWorld(uint64_t seed = 7) {
        auto c = std::make_unique<eng::FakeWallClock>();
        clock = c.get();
        world.SetClock(std::move(c));
        world.SeedRun(seed);
    }
    eng::MemoryPrefsStore prefs;
    eng::Prefs::Scope prefsScope{prefs};
    eng::World world;
    eng::FakeWallClock* clock;

    void Frames(int n) { world.RunFrames(n); }
    // Web requests are bounded in real time: this moves their clock on by the seconds (from the
    // machine's steady clock, so requests already running see the time pass too).
    void PassHttpTime(double seconds) {
        httpShift += seconds;
        eng::HttpService::Of(world)->SetClock([this] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count() + httpShift;
        });
    }
    double httpShift = 0;
    // Steps frames until the condition holds or the limit is reached; true when it held.
    template <class F>
    bool StepUntil(F&& condition, int limit = 60 * 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }
};
