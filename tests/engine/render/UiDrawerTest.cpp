/*
 * Builds small UI worlds, draws them into a recording renderer and checks which items come out, in
 * what order and with what values. UiScene holds the world and the recorder; its helpers add
 * widgets, draw the world and find a recorded item by name. The drawing tests cover sibling order,
 * clipping by nested masks and models held inside widgets. The input tests send pointer and key
 * events through HostEvents instead, and check which button or input field reacts. Expected
 * positions are pixels on a 1280 x 720 screen, whose centre is (640, 360).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/HostEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/TestWorld.h"

namespace {

using Names = std::vector<std::string>;

struct UiScene {
    TestWorld t;
    eng::NullRenderer out;
    eng::GameObject* root;

    UiScene() {
        root = t.world.CreateObject("PlayUI");
        root->AddComponent<eng::UiRoot>();
    }
    // Without a parent the widget goes straight under root. Siblings draw in the order they were
    // created, so the order of these calls in a test decides the order it must expect.
    eng::GameObject* Element(const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::GameObject* parent = nullptr) {
        auto* g = t.world.CreateObject(name, parent ? parent : root);
        auto* rt = g->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return g;
    }
    // The object and its sprite share one name, so a test can look up the recorded item by the
    // name it passed here.
    eng::Image* Picture(const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::GameObject* parent = nullptr) {
        auto* img = Element(name, at, size, parent)->AddComponent<eng::Image>();
        img->SetSprite(name);
        return img;
    }
    // Draws the world as it stands now and lists the names in draw order. Item searches what this
    // leaves in out, so a test must call Drawn first, and again after changing the scene.
    Names Drawn() {
        eng::SceneDrawer::Draw(t.world, out);
        Names names;
        for (auto& i : out.items()) names.push_back(i.name);
        return names;
    }
    // Returns the first match, so names within a scene have to differ. A missing name records a
    // failure but lets the test go on, and the static blank item gives the returned reference
    // something to refer to.
    const eng::NullRenderer::Item& Item(const std::string& name) {
        for (auto& i : out.items())
            if (i.name == name) return i;
        static eng::NullRenderer::Item none;
        ADD_FAILURE() << name << " was not drawn";
        return none;
    }
};

TEST(UiDrawer, DrawsRootsInSiblingOrderWithTheirValues) {
    UiScene s;
    auto* hp = s.Picture("hp_back", {-300, 300}, {400, 40});
    auto* fill = s.Picture("hp_fill", {0, 0}, {400, 40}, &hp->gameObject());
    fill->SetFillAmount(0.25f);
    auto* skill = s.Picture("skill_icon", {500, -250}, {100, 100});
    skill->SetMaterial(eng::UiMaterial::Grey);
    // A text's item is named after its string, so this one is found as "3" and not as "Count".
    auto* label = s.Element("Count", {0, 0}, {200, 50})->AddComponent<eng::Text>();
    label->SetText("3");
    label->SetColor({1, 1, 0, 1});
    label->SetFontSize(30);
    label->gameObject().SetLocalScale({1.5f, 1.5f, 1});  // a damage number's pop
    auto* gone = s.Element("Shrunk", {0, 0}, {10, 10})->AddComponent<eng::Text>();
    gone->SetText("0");
    gone->gameObject().SetLocalScale({0, 0, 1});  // scaled to nothing: not drawn
    s.Picture("hidden", {}, {10, 10})->gameObject().SetActive(false);
    EXPECT_EQ(s.Drawn(), (Names{"hp_back", "hp_fill", "skill_icon", "3"}));

    const auto& back = s.Item("hp_back");  // centred at (-300, 300) from the screen's centre
    // Rects are measured from the top left corner, while UI y points up. Taking half the size off
    // the centre gives a left edge of 640 - 300 - 200 = 140 and a top edge of 360 - 300 - 20 = 40.
    EXPECT_FLOAT_EQ(back.rect.x, 640 - 300 - 200);
    EXPECT_FLOAT_EQ(back.rect.y, 360 - 300 - 20);
    EXPECT_FLOAT_EQ(back.rect.w, 400);
    EXPECT_FLOAT_EQ(s.Item("hp_fill").fill, 0.25f);
    EXPECT_TRUE(s.Item("skill_icon").grey);
    EXPECT_FALSE(s.Item("hp_back").grey);
    EXPECT_TRUE(s.Item("3").isText);
    // The object's scale carries into the font size: 30 * 1.5 = 45.
    EXPECT_EQ(s.Item("3").fontSize, 45);
    EXPECT_EQ(s.Item("3").color, (eng::Color{1, 1, 0, 1}));
}

TEST(UiDrawer, MasksClipTheirDescendantsOnly) {
    UiScene s;
    auto* view = s.Picture("viewport", {0, 0}, {200, 100});  // pixels 540..740 x 310..410
    view->gameObject().AddComponent<eng::RectMask>();
    auto* inner = s.Picture("inner_view", {50, 0}, {200, 40}, &view->gameObject());  // 590..790 x 340..380
    inner->gameObject().AddComponent<eng::RectMask>();
    s.Picture("row", {0, 0}, {400, 20}, &inner->gameObject());
    s.Picture("after", {0, 0}, {10, 10});
    s.Drawn();
    EXPECT_FALSE(s.Item("viewport").clipped);  // a mask's own picture is not clipped
    const auto& innerItem = s.Item("inner_view");
    EXPECT_TRUE(innerItem.clipped);
    EXPECT_FLOAT_EQ(innerItem.clip.x, 540);
    EXPECT_FLOAT_EQ(innerItem.clip.w, 200);
    const auto& row = s.Item("row");  // inside both: the overlap of the two masks
    EXPECT_TRUE(row.clipped);
    // The left edge comes from the inner mask (590) and the right edge from the outer one (740),
    // so the width is 740 - 590 = 150. The height is the inner mask's 40, not the row's own 20:
    // the clip is the masks' overlap, whatever the size of the picture in it.
    EXPECT_FLOAT_EQ(row.clip.x, 590);
    EXPECT_FLOAT_EQ(row.clip.w, 150);
    EXPECT_FLOAT_EQ(row.clip.y, 340);
    EXPECT_FLOAT_EQ(row.clip.h, 40);
    EXPECT_FALSE(s.Item("after").clipped);
}

// A fighter model held by a widget draws in the widget's place: over the panels before it,
// under the widgets after it and under a higher root (a popup over it), its own sprites layered
// by their orders, at the holder's centre and the model's scale, never also through a camera.
TEST(UiDrawer, AModelInAWidgetDrawsInTheWidgetsPlaceUnderHigherRoots) {
    UiScene s;
    s.Picture("battle_panel", {}, {100, 100});
    auto* popupRoot = s.t.world.CreateObject("Popup");
    popupRoot->AddComponent<eng::UiRoot>()->sortOrder = 5;
    s.Picture("popup_back", {}, {300, 300}, popupRoot);
    auto* holder = s.Element("holder", {100, 0}, {200, 200}, popupRoot);
    s.Picture("popup_button", {0, -100}, {100, 40}, popupRoot);
    auto* noticeRoot = s.t.world.CreateObject("Notice");
    noticeRoot->AddComponent<eng::UiRoot>()->sortOrder = 9;
    s.Picture("notice_back", {}, {200, 100}, noticeRoot);
    auto* uiCam = s.t.world.CreateObject("UICamera");
    uiCam->SetLocalPosition({0, 0, -100});
    auto* cam = uiCam->AddComponent<eng::Camera>();
    // Half of the 720 px screen height, so one UI unit is one pixel and the model's scale of 150
    // can be read directly as pixels.
    cam->SetOrthographicSize(360);
    cam->SetDrawsUI(true);
    auto* model = s.t.world.CreateObject("Fighter", holder);
    model->SetLocalScale({150, 150, 1});
    auto part = [&](const char* name, int order) {
        auto* g = s.t.world.CreateObject(name, model);
        auto* r = g->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(name);
        r->SetSortingOrder(order);
    };
    // The parts are created in the reverse of their sorting orders, so the expected shadow, body,
    // weapon can only come from sorting, not from creation order.
    part("fighter_weapon", 5);
    part("fighter_body", 2);
    part("fighter_shadow", 0);
    EXPECT_EQ(s.Drawn(), (Names{"battle_panel", "popup_back", "fighter_shadow", "fighter_body", "fighter_weapon",
                                "popup_button", "notice_back"}));
    // A placeholder is one unit square: 150 UI units, one pixel each, around the holder's centre.
    const auto& body = s.Item("fighter_body");
    EXPECT_FLOAT_EQ(body.rect.w, 150);
    EXPECT_FLOAT_EQ(body.rect.x + body.rect.w * 0.5f, 640 + 100);
    EXPECT_FLOAT_EQ(body.rect.y + body.rect.h * 0.5f, 360);
    // Hidden with its popup, it is not drawn at all.
    popupRoot->SetActive(false);
    EXPECT_EQ(s.Drawn(), (Names{"battle_panel", "notice_back"}));
}

TEST(UiDrawer, MousePressesReachTheTopMostButtonThroughTheUiCamera) {
    UiScene s;
    auto* uiCam = s.t.world.CreateObject("UICamera");
    uiCam->SetLocalPosition({0, 0, -100});
    auto* cam = uiCam->AddComponent<eng::Camera>();
    cam->SetOrthographicSize(720);  // half scale: one UI unit is half a pixel
    cam->SetDrawsUI(true);
    int under = 0, over = 0;
    auto button = [&](const char* name, int& clicks) {
        // Both buttons get the same place and size, so a press there falls on both. The one
        // created later lies on top and must take the click alone.
        auto* img = s.Picture(name, {200, 0}, {100, 100});
        img->gameObject().AddComponent<eng::Button>()->AddListener([&clicks] { ++clicks; });
    };
    button("attack_under", under);
    button("attack", over);
    eng::HostEvents host;
    using Kind = eng::HostEvent::Kind;
    const eng::Vec2 onButton{640 + 100, 360};  // UI (200, 0) at half scale
    host.Apply(s.t.world, {Kind::PointerDown, {}, onButton});
    host.Apply(s.t.world, {Kind::PointerUp, {}, onButton});
    // At half scale the buttons cover 75 to 125 px right of the centre, so a press 200 px to the
    // right misses both and must add no click.
    host.Apply(s.t.world, {Kind::PointerDown, {}, {640 + 200, 360}});  // UI (400, 0): nothing there
    host.Apply(s.t.world, {Kind::PointerUp, {}, {640 + 200, 360}});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
}

TEST(UiDrawer, TypingGoesToTheClickedInputField) {
    UiScene s;
    auto* img = s.Picture("name_box", {0, 0}, {300, 60});
    auto* field = img->gameObject().AddComponent<eng::InputField>();
    std::string ended;
    field->AddEndEdit([&](const std::string& t) { ended = t; });
    eng::HostEvents host;
    using Kind = eng::HostEvent::Kind;
    host.Apply(s.t.world, {Kind::TextInput, "lost", {}});  // nothing focused yet
    host.Apply(s.t.world, {Kind::PointerDown, {}, {640, 360}});
    host.Apply(s.t.world, {Kind::PointerUp, {}, {640, 360}});
    host.Apply(s.t.world, {Kind::TextInput, "Kai", {}});
    host.Apply(s.t.world, {Kind::TextInput, "x", {}});
    // The field holds "Kaix" by now; Backspace takes the x off, and Return ends the edit, which
    // hands "Kai" to the listener.
    host.Apply(s.t.world, {Kind::KeyDown, "Backspace", {}});
    host.Apply(s.t.world, {Kind::KeyDown, "Return", {}});
    EXPECT_EQ(field->text(), "Kai");
    EXPECT_EQ(ended, "Kai");
}

}  // namespace
