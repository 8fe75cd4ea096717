/*
 * Checks an orthographic camera's conversion between world and screen points, the sizes it refuses
 * and the choice of the main camera. MakeCamera places each camera in the test's own TestWorld.
 * The expected pixels assume a 1280 x 720 screen with its origin at the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

eng::Camera* MakeCamera(TestWorld& t, eng::Vec3 at, float size, const char* tag = "Untagged") {
    auto* g = t.world.CreateObject("Camera");
    g->SetTag(tag);
    g->SetLocalPosition(at);
    auto* c = g->AddComponent<eng::Camera>();
    c->SetOrthographicSize(size);
    return c;
}

TEST(Camera, WorldAndScreenPointsMapBothWays) {
    TestWorld t;
    auto* cam = MakeCamera(t, {2, 1, -10}, 5);
    // Screen z is the distance in front of the camera: from z -10, world z 5 gives 15 and world z
    // -10 gives 0.
    struct Case {
        eng::Vec3 world, screen;
    } cases[] = {
        {{2, 1, 0}, {640, 360, 10}},          // the camera's centre is the screen's centre
        {{2, 6, 0}, {640, 720, 10}},          // orthographic size is half the view height
        {{2 - 5 * 16.0f / 9, -4, 5}, {0, 0, 15}},  // bottom-left corner, depth kept
        {{3, 1, -10}, {712, 360, 0}},         // 72 pixels per unit at 720 high
    };
    for (const auto& c : cases) {
        const eng::Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        const eng::Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
}

TEST(Camera, PointMovesFromArenaCameraToUiCameraAtTheSameScreenSpot) {
    TestWorld t;
    auto* arena = MakeCamera(t, {0, 0, -10}, 5, "MainCamera");
    // Half height 360 on a 720 pixel screen makes one unit one pixel, and centring on (640, 360)
    // puts the world origin in the screen's bottom-left corner.
    auto* ui = MakeCamera(t, {640, 360, -100}, 360);
    const eng::Vec3 screen = arena->WorldToScreenPoint({1, 2, 0});
    const eng::Vec3 inUi = ui->ScreenToWorldPoint(screen);
    EXPECT_NEAR(inUi.x, 640 + 72, 1e-3f);  // one UI unit is one pixel
    EXPECT_NEAR(inUi.y, 360 + 144, 1e-3f);
}

TEST(Camera, RefusesSizesThatWouldDivideByZero) {
    TestWorld t;
    auto* cam = MakeCamera(t, {}, 5);
    eng::LogCapture log;
    // A refused size leaves the earlier 5 in place, and each refusal logs its own line.
    cam->SetOrthographicSize(0);
    cam->SetOrthographicSize(-3);
    EXPECT_EQ(cam->orthographicSize(), 5);
    EXPECT_EQ(log.Count("orthographic size"), 2);
}

TEST(Camera, MainIsTheActiveCameraTaggedMain) {
    TestWorld t;
    // Created first but untagged, so creation order alone must not make it the main camera.
    MakeCamera(t, {}, 5);
    auto* team = MakeCamera(t, {}, 5, "MainCamera");
    auto* survival = MakeCamera(t, {}, 5, "MainCamera");
    EXPECT_EQ(eng::Camera::Main(t.world), team);
    team->gameObject().SetActive(false);
    EXPECT_EQ(eng::Camera::Main(t.world), survival);
    survival->SetEnabled(false);
    // The untagged camera is still active here, yet it is no fallback: callers must expect null.
    EXPECT_EQ(eng::Camera::Main(t.world), nullptr);
}

}  // namespace
