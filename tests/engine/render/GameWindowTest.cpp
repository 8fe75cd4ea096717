#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

// SDL's dummy video driver stands in for a display, so the window code runs in CI too.
TEST(GameWindow, OpensOnTheDummyDriverAndRunsFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TestWorld t;
    t.world.CreateObject("Camera")->AddComponent<eng::Camera>();
    t.world.CreateObject("fighter")->AddComponent<eng::SpriteRenderer>()->SetSprite("fighter");
    auto window = eng::GameWindow::Open("tobrel test");
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(window->HandleEvents(t.world));
        t.world.Step();
        window->Draw(t.world);
    }
    EXPECT_FALSE(window->paused());
    EXPECT_FALSE(t.world.quitting());
}

}  // namespace
