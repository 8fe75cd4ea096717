#pragma once
// Frames for tests that talk to a real socket: a frame costs microseconds, so without a pause the
// 20 s frame-time limit of a request could pass before the loopback server has answered.
#include <chrono>
#include <thread>

#include "support/TestWorld.h"

template <class F>
bool StepUntilAnswered(TestWorld& t, F&& condition, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        t.world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}
