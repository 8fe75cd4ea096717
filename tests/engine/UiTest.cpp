/*
 * Builds small UI trees in a test world and drives them with simulated taps, drags and typing,
 * without a window. The tests compare rectangles in world units with y pointing up, hit results,
 * and the calls that reach handlers and listeners. Input goes through one input object, which
 * finds its target by hit testing the tree, so layout, masks and sibling order decide who gets a
 * press. Movement such as scrolling needs frames, which the tests run themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "support/TestWorld.h"

using eng::GameObject;
using eng::Vec2;

namespace {

// A 1280x720 UI root centred on the origin.
struct UiFixture {
    // Must stay first: members are built in declaration order, and both root and input need the
    // world.
    TestWorld t;
    GameObject* root = t.world.CreateObject("UIRoot");
    eng::UiInput input{t.world};
    UiFixture() { root->AddComponent<eng::UiRoot>(); }

    // Makes a rectangle centred at the given place, measured from the parent's centre, since
    // anchors and pivot keep their middle defaults. The Image makes it a hit target. Without a
    // parent it goes under the root.
    GameObject* Element(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject* g = t.world.CreateObject(name, parent ? parent : root);
        auto* rt = g->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        g->AddComponent<eng::Image>();
        return g;
    }
};

struct Handlers : eng::Component {
    std::vector<std::string> calls;
    void Listen(const std::string& name) {
        // Notes the bare name, or name and number when an int comes along: "OnExit" with 3 is
        // noted as "OnExit:3". Other argument kinds are dropped from the note.
        BindMessage(name, [this, name](const eng::MessageArg& a) {
            calls.push_back(std::holds_alternative<int>(a) ? name + ":" + std::to_string(std::get<int>(a)) : name);
        });
    }
};

}  // namespace

TEST(UiTest, AnchorsStretchAndPivotPlaceTheRectangle) {
    UiFixture f;
    GameObject* panel = f.t.world.CreateObject("Panel", f.root);
    auto* rt = panel->AddComponent<eng::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});  // stretched over the whole root
    rt->SetOffsets({10, 20}, {-30, -40});
    // The root spans -640 to 640 and -360 to 360. The offsets move the low corner to (-630, -340)
    // and the high corner to (610, 320), which leaves 1240 by 660.
    EXPECT_EQ(rt->WorldRect(), (eng::Rect{-630, -340, 1240, 660}));

    GameObject* corner = f.t.world.CreateObject("Corner", panel);
    auto* c = corner->AddComponent<eng::RectTransform>();
    c->SetAnchors({1, 1}, {1, 1});
    c->SetPivot({1, 1});
    c->SetSizeDelta({50, 60});
    c->SetAnchoredPosition({-5, -5});
    // Anchor and pivot are both the top right corner. The panel's corner (610, 320) less 5 each
    // way is (605, 315), and taking off the size gives (555, 255).
    EXPECT_EQ(c->WorldRect(), (eng::Rect{555, 255, 50, 60}));
    // Offsets count from the anchor, not from the world origin: -5 - 50 = -55 and -5 - 60 = -65.
    EXPECT_EQ(c->offsetMin(), (Vec2{-55, -65}));

    panel->SetLocalScale({0.5f, 0.5f, 1});  // a popup's pop-in scale reaches the children
    EXPECT_FLOAT_EQ(c->WorldRect().width, 25);
}

TEST(UiTest, HitTestFindsTheTopMostInSiblingOrderAndSkipsHiddenOrNonTargets) {
    UiFixture f;
    GameObject* back = f.Element("Back", {0, 0}, {400, 400});
    GameObject* front = f.Element("Front", {50, 0}, {200, 200});
    GameObject* label = f.t.world.CreateObject("Label", front);
    label->AddComponent<eng::RectTransform>()->SetSizeDelta({200, 200});
    label->AddComponent<eng::Text>();  // texts take no hits by default

    // Back covers x from -200 to 200 and Front from -50 to 150, so 60 lies in both and -150 in
    // Back alone. Label lies over Front but lets the hit pass to it.
    EXPECT_EQ(eng::UiRoot::HitTestAll(f.t.world, {60, 0}), front);
    EXPECT_EQ(eng::UiRoot::HitTestAll(f.t.world, {-150, 0}), back);
    EXPECT_EQ(eng::UiRoot::HitTestAll(f.t.world, {500, 0}), nullptr);

    back->SetAsLastSibling();  // drawn last, so on top
    EXPECT_EQ(eng::UiRoot::HitTestAll(f.t.world, {60, 0}), back);
    back->SetActive(false);
    EXPECT_EQ(eng::UiRoot::HitTestAll(f.t.world, {60, 0}), front);
}

TEST(UiTest, HigherSortOrderRootIsHitFirst) {
    UiFixture f;
    f.Element("Lobby", {0, 0}, {100, 100});
    GameObject* battle = f.t.world.CreateObject("BattleRoot");
    // Both elements share the same place and size, so the order of the roots decides the hit.
    battle->AddComponent<eng::UiRoot>()->sortOrder = 1;
    GameObject* pause = f.Element("Pause", {0, 0}, {100, 100}, battle);
    EXPECT_EQ(eng::UiRoot::HitTestAll(f.t.world, {0, 0}), pause);
}

TEST(UiTest, TapClicksNamedHandlersThenCallbacksAndNotWhenNotInteractable) {
    UiFixture f;
    // Sits on the root, so a message sent from the button has to climb to get here.
    auto* h = f.root->AddComponent<Handlers>();
    h->Listen("OnExit");
    GameObject* g = f.Element("ExitButton", {0, 0}, {100, 50});
    auto* b = g->AddComponent<eng::Button>();
    // Handlers come in two forms, a bare name or an object with an argument. They are called in
    // the order of the array.
    b->Load(nlohmann::json::parse(R"({"onClick": ["OnExit", {"handler": "OnExit", "arg": 3}]})"));
    int callbacks = 0;
    b->AddListener([&] { ++callbacks; });

    f.input.Tap({10, 10});
    EXPECT_EQ(h->calls, (std::vector<std::string>{"OnExit", "OnExit:3"}));
    EXPECT_EQ(callbacks, 1);

    b->SetInteractable(false);
    f.input.Tap({10, 10});
    EXPECT_EQ(callbacks, 1);
}

// A button lifted out of its page (onto a layer above) still reaches the page's handlers, and
// its own; once home again (or its home gone) it reaches its own parents as before.
TEST(UiTest, AButtonAwayFromHomeSendsItsHandlersThere) {
    UiFixture f;
    GameObject* page = f.Element("Page", {0, 0}, {600, 400});
    GameObject* layer = f.Element("Layer", {0, 0}, {1280, 720});
    auto* pageHandlers = page->AddComponent<Handlers>();
    pageHandlers->Listen("OnPick");
    auto* layerHandlers = layer->AddComponent<Handlers>();
    layerHandlers->Listen("OnPick");
    GameObject* g = f.Element("Pick", {0, 0}, {100, 50}, layer);
    auto* own = g->AddComponent<Handlers>();
    own->Listen("OnPick");
    auto* b = g->AddComponent<eng::Button>();
    b->Load(nlohmann::json::parse(R"({"onClick": ["OnPick"]})"));

    b->SetHandlerHome(page);
    b->Click();
    // The button's own handler and the home page get the message, while Layer, its real parent, is
    // left out.
    EXPECT_EQ(own->calls.size(), 1u);
    EXPECT_EQ(pageHandlers->calls.size(), 1u);
    EXPECT_TRUE(layerHandlers->calls.empty());

    // The button now has a home that no longer exists. It must notice this and climb through its
    // real parents again, so Layer gets its first call.
    f.t.world.DestroyImmediate(page);
    b->Click();
    EXPECT_EQ(own->calls.size(), 2u);
    EXPECT_EQ(layerHandlers->calls.size(), 1u);
}

TEST(UiTest, ReleaseOutsideThePressedButtonIsNoClickAndLeavesIt) {
    UiFixture f;
    auto* b = f.Element("Button", {0, 0}, {100, 50})->AddComponent<eng::Button>();
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    f.input.Press({0, 0});
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(b->hovered());
    // The button ends at x = 50, so 300 is outside it.
    f.input.Release({300, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->pressed());
    EXPECT_FALSE(b->hovered());
}

TEST(UiTest, ButtonHandlerThatDestroysItsPopupEndsTheClickSafely) {
    UiFixture f;
    GameObject* popup = f.Element("Popup", {0, 0}, {300, 300});
    auto* b = f.Element("Close", {0, 0}, {100, 50}, popup)->AddComponent<eng::Button>();
    int later = 0;
    // Destroys the button while its own click is still going through the listeners. The loop has
    // to stop there, so the second listener must not run.
    b->AddListener([&] { f.t.world.DestroyImmediate(popup); });
    b->AddListener([&] { ++later; });
    f.input.Tap({0, 0});
    EXPECT_EQ(later, 0);
    // Lets the frame end, when the memory of the destroyed objects is let go.
    f.t.Frames(1);
}

TEST(UiTest, InputFieldValidatesEachCharacterAndKeepsTheLimit) {
    UiFixture f;
    GameObject* g = f.Element("Nickname", {0, 0}, {300, 60});
    // Nothing in the test links this Text to the field. The field finds it among its children and
    // shows what is typed in it.
    auto* label = f.t.world.CreateObject("Text", g)->AddComponent<eng::Text>();
    auto* field = g->AddComponent<eng::InputField>();
    field->characterLimit = 5;
    std::vector<int> indices;
    // The index is the position the character would take, counted in characters and not bytes.
    // Returning 0 drops the character.
    field->onValidateInput = [&](const std::string&, int index, char32_t c) -> char32_t {
        indices.push_back(index);
        return c == U' ' ? 0 : c;  // no spaces
    };
    std::string ended;
    field->AddEndEdit([&](const std::string& s) { ended = s; });

    f.input.Tap({0, 0});
    // Typing goes to the focused field, so without focus the checks below would mean nothing.
    ASSERT_EQ(f.input.focused(), field);
    // The literal is split because a hex escape takes in as many hex digits as follow, and c, d, e
    // and f are hex digits.
    f.input.Type("a b\xED\x95\x9C" "cdef");  // a Hangul syllable counts as one character
    EXPECT_EQ(field->text(), "ab\xED\x95\x9C" "cd");
    EXPECT_EQ(label->text(), field->text());
    // The space is offered at 1 and refused, so 'b' is offered at 1 again. After "d" the field
    // holds 5 characters, and 'e' and 'f' do not even reach the validator.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 1, 2, 3, 4}));
    f.input.Backspace();
    EXPECT_EQ(field->text(), "ab\xED\x95\x9C" "c");
    // The field holds 4 characters of 5 at this point, so the bytes are refused for being
    // malformed and not for lack of room.
    f.input.Type("\xFF\xFE");  // malformed bytes never enter
    EXPECT_EQ(field->text(), "ab\xED\x95\x9C" "c");
    f.input.Submit();
    EXPECT_EQ(ended, field->text());
}

TEST(UiTest, SliderKeepsItsRangeAndWholeNumbers) {
    UiFixture f;
    auto* s = f.Element("Volume", {0, 0}, {200, 20})->AddComponent<eng::Slider>();
    s->SetRange(0, 10);
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->AddListener([&](float v) { seen.push_back(v); });
    // 3.6 is rounded to 4, and the next call's 42 is held at the upper end, 10.
    s->SetValue(3.6f);
    s->SetValue(42);
    s->SetValue(10);  // unchanged: no call
    // x = -100 is the left end of the 200 wide slider, which stands for 0. The release at the same
    // spot changes nothing and adds no call.
    f.input.Press({-100, 0});
    f.input.Release({-100, 0});
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 0}));
}

namespace {

// A 200x200 view over a 200x1000 list of buttons, scrolling vertically.
struct ScrollFixture : UiFixture {
    // Filled in by the constructor. The world owns the objects behind these pointers, so they are
    // valid as long as the fixture lives.
    eng::ScrollRect* scroll;
    eng::RectTransform* content;
    eng::Button* row;
    int rowClicks = 0;
    ScrollFixture() {
        GameObject* view = Element("View", {0, 0}, {200, 200});
        GameObject* c = t.world.CreateObject("Content", view);
        content = c->AddComponent<eng::RectTransform>();
        // Anchor and pivot at the top centre put the content's upper edge on the view's: it
        // reaches from y = 100 down to -900.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({200, 1000});
        content->SetAnchoredPosition({0, 0});
        GameObject* r = Element("Row", {0, -50}, {200, 100}, c);
        r->GetComponent<eng::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
        // Set again now that the anchors have moved, so that -50 counts from the content's top.
        // The row then covers y from 0 to 100.
        r->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, -50});
        row = r->AddComponent<eng::Button>();
        // Captures the fixture's address, so the fixture must not be copied or moved.
        row->AddListener([this] { ++rowClicks; });
        view->AddComponent<eng::RectMask>();
        scroll = view->AddComponent<eng::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
    }
};

}  // namespace

TEST(UiTest, DraggingAListScrollsItInsteadOfClickingTheRow) {
    ScrollFixture f;
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 1, 1e-5f);  // top of the list in view
    std::vector<Vec2> changes;
    f.scroll->AddValueChanged([&](Vec2 p) { changes.push_back(p); });
    f.input.Press({0, 80});
    // The press starts on the row and goes up by 80 in steps of 10, with a frame after each so
    // that the list follows.
    for (int i = 1; i <= 8; ++i) {
        f.input.Move({0, 80.0f + 10 * i});
        f.t.Frames(1);
    }
    f.input.Release({0, 160});
    EXPECT_EQ(f.rowClicks, 0);
    EXPECT_FALSE(f.row->pressed());
    // The content follows the pointer one to one, so its top edge goes from 100 to 180. The row
    // has moved along with it, yet gets no click.
    EXPECT_NEAR(f.content->WorldRect().yMax(), 100 + 80, 1e-3f);
    EXPECT_FALSE(changes.empty());
    EXPECT_LT(f.scroll->verticalNormalizedPosition(), 1);
}

TEST(UiTest, ReleasedListGlidesSlowsAndStopsAtItsEdge) {
    ScrollFixture f;
    f.input.Press({0, 0});
    for (int i = 1; i <= 5; ++i) {
        f.input.Move({0, 40.0f * i});
        f.t.Frames(1);
    }
    f.input.Release({0, 200});
    // The content is 1000 high in a view of 200, so it can travel 800. The drag used up 200 of
    // that, a normalized position of 1 - 200 / 800 = 0.75, which leaves room to glide.
    const float released = f.content->WorldRect().yMax();
    const float speed = f.scroll->velocity().y;
    EXPECT_GT(speed, 1000);
    f.t.Frames(10);
    EXPECT_GT(f.content->WorldRect().yMax(), released);
    EXPECT_LT(f.scroll->velocity().y, speed);
    // Long enough for the glide to run into the bottom edge, where the speed has to become exactly
    // 0.
    f.t.Frames(600);
    EXPECT_EQ(f.scroll->velocity().y, 0);
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 0, 1e-4f);  // held at the bottom edge
    f.scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    f.scroll->SetVelocity({0, -500});
    // Comes before a frame has run, so the speed set above must move nothing at all.
    f.scroll->StopMovement();
    f.t.Frames(5);
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST(UiTest, WidgetsComeFromTemplatesByTypeName) {
    // The type names in the JSON are looked up in the component registry, so this has to come
    // first.
    eng::RegisterEngineComponents();
    TestWorld t;
    auto j = nlohmann::json::parse(R"({"name": "Root", "components": [{"type": "UiRoot"}],
        "children": [{"name": "Icon", "components": [
            {"type": "RectTransform", "sizeDelta": [64, 32], "anchoredPosition": [10, 0]},
            {"type": "Image", "sprite": "icon_gold", "fillAmount": 2, "material": "Grey"},
            {"type": "Button", "interactable": false}]}]})");
    GameObject* root = eng::Templates::InstantiateJson(t.world, j);
    ASSERT_NE(root, nullptr);
    GameObject* icon = root->FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    auto* img = icon->GetComponent<eng::Image>();
    EXPECT_EQ(img->sprite(), "icon_gold");
    // The template asks for 2, and the fill is held at 1.
    EXPECT_EQ(img->fillAmount(), 1);
    EXPECT_EQ(img->material(), eng::UiMaterial::Grey);
    EXPECT_FALSE(icon->GetComponent<eng::Button>()->interactable());
    // Centred at (10, 0) with half sizes 32 and 16, so the low corner is (-22, -16).
    EXPECT_EQ(icon->GetComponent<eng::RectTransform>()->WorldRect(), (eng::Rect{-22, -16, 64, 32}));
}

TEST(UiTest, RowsScrolledOutOfAMaskedViewTakeNoHits) {
    ScrollFixture f;
    f.scroll->SetNormalizedPosition({0, 0});  // the first row is now far above the view
    const eng::Rect row = f.row->gameObject().GetComponent<eng::RectTransform>()->WorldRect();
    // At the bottom the content has moved up by 800, so the row covers y from 800 to 900, while
    // the view ends at 100.
    ASSERT_GT(row.y, 100);
    f.input.Tap(row.center());
    EXPECT_EQ(f.rowClicks, 0);
    f.scroll->SetNormalizedPosition({0, 1});
    // The rectangle is read again because scrolling moved the row. Its centre is now at (0, 50),
    // inside the view.
    f.input.Tap(f.row->gameObject().GetComponent<eng::RectTransform>()->WorldRect().center());
    EXPECT_EQ(f.rowClicks, 1);
}

TEST(UiTest, PlainGroupingObjectsPassTheirAncestorsRectangleThrough) {
    UiFixture f;
    GameObject* group = f.t.world.CreateObject("Group", f.root);  // no layout of its own
    GameObject* bar = f.t.world.CreateObject("Bar", group);
    auto* rt = bar->AddComponent<eng::RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 80});
    rt->SetAnchoredPosition({0, 0});
    // The bar takes the root's width of 1280 through the group. Its pivot lies on the top edge at
    // y = 360, and a height of 80 puts the bottom at 280.
    EXPECT_EQ(rt->WorldRect(), (eng::Rect{-640, 280, 1280, 80}));
}
