/*
 * Checks which sprites SceneDrawer hands to a renderer, in what order, at which pixels and over
 * which background, and that template JSON reaches the sprite and camera components. Most tests
 * build a Scene, add sprites and cameras, then call Drawn(), which draws one frame into a
 * recording renderer whose items and background are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

// A world with one camera at z -10, looking at sprites near z 0. The camera keeps its default
// size, and the placement test's 72 pixels per unit rely on that being 5 (360 / 5).
struct Scene {
    TestWorld t;
    eng::NullRenderer out;
    eng::Camera* cam;

    Scene() {
        auto* g = t.world.CreateObject("Camera_Default");
        g->SetLocalPosition({0, 0, -10});
        cam = g->AddComponent<eng::Camera>();
    }
    // One string names both the object and its picture, so the names from Drawn() point back to
    // the sprites made here.
    eng::SpriteRenderer* Sprite(const std::string& name, eng::Vec3 at = {}, int order = 0,
                                const std::string& layer = "Default") {
        auto* g = t.world.CreateObject(name);
        g->SetLocalPosition(at);
        auto* s = g->AddComponent<eng::SpriteRenderer>();
        s->SetSprite(name);
        s->SetSortingOrder(order);
        s->SetSortingLayerName(layer);
        return s;
    }
    // Each call draws a whole frame, so tests also call it just for what it leaves in out or in
    // the log.
    std::vector<std::string> Drawn() {
        eng::SceneDrawer::Draw(t.world, out);
        std::vector<std::string> names;
        for (auto& i : out.items()) names.push_back(i.name);
        return names;
    }
};

using Names = std::vector<std::string>;

// Layers outrank orders: "sky" comes first despite order 50 and "ui_top" last despite -5. Within
// order 1, "far" is 12 units from the camera and the two near ones 8.
TEST(SceneDrawer, SortsByLayerThenOrderThenFarthestFirst) {
    Scene s;
    s.Sprite("ui_top", {}, -5, "ui");
    s.Sprite("front", {0, 0, 0}, 3);
    s.Sprite("far", {0, 0, 2}, 1);
    s.Sprite("near", {0, 0, -2}, 1);
    s.Sprite("sky", {}, 50, "Background");
    s.Sprite("also_near", {0, 0, -2}, 1);  // ties keep tree order
    s.Sprite("typo", {}, 2, "Efects");       // an unknown layer sorts as Default, with a warning
    eng::LogCapture log;
    EXPECT_EQ(s.Drawn(), (Names{"sky", "far", "near", "also_near", "typo", "front", "ui_top"}));
    // A second frame shows that the warning is given once, not once per frame.
    s.Drawn();
    EXPECT_EQ(log.Count("unknown sorting layer \"Efects\""), 1);
}

TEST(SceneDrawer, DrawsOnlyWhatEachCameraSees) {
    Scene s;
    // The mask has one bit per object layer; this clears the UI bit and keeps the others.
    s.cam->SetCullingMask(~(1u << eng::Templates::LayerFromName("UI")));
    s.Sprite("arena");
    auto* posed = s.Sprite("posed_fighter", {}, 10, "ui");
    // The object's layer decides which camera sees it. The sorting layer "ui" given above only
    // affects the drawing order.
    posed->gameObject().SetLayer(eng::Templates::LayerFromName("UI"));
    auto* uiCam = s.t.world.CreateObject("UICamera")->AddComponent<eng::Camera>();
    // The higher depth draws this camera after the first one, so its sprite ends the list.
    uiCam->SetDepth(1);
    uiCam->SetCullingMask(1u << eng::Templates::LayerFromName("UI"));
    s.Sprite("hidden")->gameObject().SetActive(false);
    s.Sprite("switched_off")->SetEnabled(false);
    // The view reaches about 8.9 units to each side (640 / 72), so x 100 lies well outside it.
    s.Sprite("far_away", {100, 0, 0});
    s.Sprite("lost", {std::nanf(""), 0, 0});  // a broken position is skipped, not handed to the backend
    EXPECT_EQ(s.Drawn(), (Names{"arena", "posed_fighter"}));
}

TEST(SceneDrawer, PlacesSpritesThroughTheCameraAndFlipsOnNegativeScale) {
    Scene s;
    auto* fighter = s.Sprite("fighter", {1, 2, 0});
    // The negative x mirrors the picture, but the rectangle's width must stay positive.
    fighter->gameObject().SetLocalScale({-2, 1, 1});
    fighter->SetSize({0.5f, 1});
    s.Drawn();
    ASSERT_EQ(s.out.items().size(), 1u);
    const auto& r = s.out.items()[0].rect;
    EXPECT_FLOAT_EQ(r.w, 72);  // 0.5 units x 2 x 72 pixels per unit
    EXPECT_FLOAT_EQ(r.h, 72);
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 640 + 72);
    EXPECT_FLOAT_EQ(r.y + r.h / 2, 360 - 144);  // y grows downwards on the screen
}

TEST(SceneDrawer, BackgroundIsTheFirstClearingCamerasColour) {
    Scene s;
    // Depth 2 puts this camera after "Under", which draws first but does not clear, so the red
    // must still be found.
    s.cam->SetDepth(2);
    s.cam->SetBackgroundColor({1, 0, 0, 1});
    auto* under = s.t.world.CreateObject("Under")->AddComponent<eng::Camera>();
    under->SetClearsBackground(false);
    s.Drawn();
    EXPECT_EQ(s.out.background(), (eng::Color{1, 0, 0, 1}));
}

TEST(SceneDrawer, TemplateValuesReachTheComponents) {
    // The component types must be registered before the template is instantiated, since the JSON
    // refers to them by name.
    eng::RegisterEngineComponents();
    TestWorld t;
    const auto node = nlohmann::json::parse(R"({"name": "Hit", "components": [
        {"type": "SpriteRenderer", "sprite": "spark", "sortingOrder": 4, "sortingLayer": "ui",
         "color": [1, 0.5, 0], "flipX": true, "size": "bad"},
        {"type": "Camera", "orthographicSize": 3.5, "cullingMask": ["UI"], "ui": true}]})");
    auto* g = eng::Templates::InstantiateJson(t.world, node);
    ASSERT_NE(g, nullptr);
    auto* s = g->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite(), "spark");
    EXPECT_EQ(s->sortingOrder(), 4);
    EXPECT_EQ(s->sortingLayerName(), "ui");
    // The JSON gives three numbers, so alpha falls back to 1.
    EXPECT_EQ(s->color(), (eng::Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(s->flipX());
    EXPECT_EQ(s->DrawSize(), (eng::Vec2{1, 1}));  // a bad size keeps the placeholder's square
    auto* c = g->GetComponent<eng::Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->orthographicSize(), 3.5f);
    EXPECT_TRUE(c->drawsUI());
    EXPECT_TRUE(c->Sees(eng::Templates::LayerFromName("UI")));
    // The list of names is the whole mask: a layer it leaves out, such as 0, is not seen.
    EXPECT_FALSE(c->Sees(0));
}

}  // namespace
