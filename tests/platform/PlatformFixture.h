#pragma once
// A headless world for the platform services: its own data folder, the UI and platform
// components, a scripted host, the network reachable and the desktop's services reset.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/CoreServiceComponents.h"
#include "engine/host/Analytics.h"
#include "engine/host/LocalGameServices.h"
#include "engine/host/Network.h"
#include "engine/host/OpenUrl.h"
#include "engine/host/RewardedVideo.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/U8SDKInterface.h"
#include "support/ScriptedHost.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TOBREL_DATA_DIR", data.path().c_str(), 1);
        eng::RegisterRenderComponents();
        eng::RegisterUiComponents();
        RegisterCoreServiceComponents();
        RegisterPlatformComponents();
        eng::Network::SetReachable(true);
        eng::ScriptedAnswers::Reset();
        eng::RewardedVideo::UseOverlay(false);
        eng::LocalGameServices::Reset();
        eng::OpenUrl::Reset();
        eng::Analytics::Reset();
        U8SDKInterface::Reset();
        t.clock->SetLocal(2026, 3, 2, 10, 0, 0);
    }
    void TearDown() override {
        U8SDKInterface::Reset();
        eng::Network::SetReachable(std::nullopt);
        unsetenv("TOBREL_DATA_DIR");
    }
    // Steps frames, pausing a little each, while a real socket answers.
    template <class F>
    bool Answered(F&& condition, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            t.world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    TestWorld t;
    TempFolder data;
    fakes::ScriptedHost host;
};
