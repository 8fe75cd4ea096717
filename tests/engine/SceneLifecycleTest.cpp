/*
 * Checks when the scene calls component hooks, and how objects are found, destroyed, kept and
 * built from templates. A recording component appends a line to a shared list for each hook, and
 * the tests compare the whole list, so a missing, extra or misplaced call fails. The fixture owns
 * that list and publishes it through a global pointer while a test runs. Time moves just when a
 * test asks its world for frames, which separates hooks that run inside a call from those that
 * wait for a frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Set just between SetUp and TearDown. The hooks use it unchecked, so a Recorder must live inside
// a SceneLifecycleTest. Each test's world is a local of the test body and is gone before TearDown
// clears this, so hooks run by its destruction still find the list.
std::vector<std::string>* g_events = nullptr;

struct Recorder : eng::Component {
    std::string label = "r";
    void Awake() override { g_events->push_back(label + ".Awake"); }
    void OnEnable() override { g_events->push_back(label + ".OnEnable"); }
    void Start() override { g_events->push_back(label + ".Start"); }
    void Update() override { g_events->push_back(label + ".Update"); }
    void LateUpdate() override { g_events->push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_events->push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_events->push_back(label + ".OnDestroy"); }
};

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
};

TEST_F(SceneLifecycleTest, HooksRunInFrameOrderWithStartBeforeFirstUpdate) {
    TestWorld t;
    auto* go = t.world.CreateObject("A");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent because the object is active. Start waits for a
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t.Frames(2);
    // Two frames add Start once and an Update and LateUpdate pair each: 2 + 1 + 2 * 2 = 7 entries.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneLifecycleTest, OnEnableRunsInsideSetActiveAndAwakeWaitsForFirstActivation) {
    TestWorld t;
    auto* parent = t.world.CreateObject("P");
    parent->SetActive(false);
    auto* child = t.world.CreateObject("C", parent);
    child->AddComponent<Recorder>();
    // The child is switched on itself, but its parent is off, so it is inactive in the hierarchy
    // and even Awake is held back.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // No frame has passed since SetActive, so both hooks ran inside that call.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(events.back(), "r.OnDisable");
    t.Frames(1);
    // The three are Awake, OnEnable and OnDisable. Start is missing too, as no frame ran while the
    // child was active.
    EXPECT_EQ(events.size(), 3u) << "an inactive object gets no Update";
}

TEST_F(SceneLifecycleTest, WeakHandlesReadEmptyAfterDestroy) {
    TestWorld t;
    auto* go = t.world.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    eng::WeakRef<eng::GameObject> goRef(go);
    eng::WeakRef<Recorder> rRef(r);
    t.world.Destroy(go);
    EXPECT_TRUE(goRef) << "a deferred destroy happens at the end of the frame";
    t.Frames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rRef);
    EXPECT_EQ(events.back(), "r.OnDestroy");
    EXPECT_EQ(t.world.Find("A"), nullptr);
}

TEST_F(SceneLifecycleTest, HandlesTakenDuringOrAfterDestroyReadEmpty) {
    // One handle taken while the component is destroyed (its object already is), one taken after,
    // while the memory still waits for the end of the frame.
    struct TakesHandle : eng::Component {
        eng::WeakRef<eng::Component>* out = nullptr;
        // Runs inside DestroyImmediate, and stores a handle to a component that is already on its
        // way out.
        void OnDestroy() override { *out = this; }
    };
    TestWorld t;
    auto* go = t.world.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    eng::WeakRef<eng::Component> duringDestroy;
    go->AddComponent<TakesHandle>()->out = &duringDestroy;
    t.world.DestroyImmediate(go);
    EXPECT_FALSE(duringDestroy);
    // Has to come before the frame below: go and r are raw pointers to destroyed objects whose
    // memory is kept just until that frame ends.
    EXPECT_FALSE(eng::WeakRef<eng::GameObject>(go));
    EXPECT_FALSE(eng::WeakRef<Recorder>(r));
    t.Frames(1);
}

TEST_F(SceneLifecycleTest, TransformsComposeThroughParents) {
    TestWorld t;
    auto* p = t.world.CreateObject("P");
    p->SetLocalPosition({10, 0});
    p->SetLocalScale({2, 2, 1});
    p->SetLocalRotation(90);
    auto* c = t.world.CreateObject("C", p);
    c->SetLocalPosition({1, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // the parent's (10, 0) to (10, 2).
    EXPECT_NEAR(c->position().x, 10, 1e-4);
    EXPECT_NEAR(c->position().y, 2, 1e-4);
    // Sets a world position, so the parent's transform has to be undone: (-10, 0) from the parent,
    // turned back to (0, 10), divided by 2, gives a local position of (0, 5).
    c->SetPosition({0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-4);
    EXPECT_NEAR(c->position().y, 0, 1e-4);
}

TEST_F(SceneLifecycleTest, FindByTypeNameAndMessagesGoUpwards) {
    TestWorld t;
    auto* root = t.world.CreateObject("Root");
    auto* mid = t.world.CreateObject("Mid", root);
    auto* leaf = t.world.CreateObject("Leaf", mid);
    auto* r = root->AddComponent<Recorder>();
    int calls = 0;
    r->BindMessage("OnAnimFinish", [&] { ++calls; });
    // Nothing on Leaf or Mid listens, so the message climbs to Root. SendMessage below stays on
    // Leaf and returns false.
    EXPECT_TRUE(leaf->SendMessageUpwards("OnAnimFinish"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(leaf->SendMessage("OnAnimFinish"));
    EXPECT_EQ(t.world.Find("Root/Mid/Leaf"), leaf);
    // A bare name finds an object at any depth here, without its path.
    EXPECT_EQ(t.world.Find("Leaf"), leaf);
    EXPECT_EQ(t.world.FindObjectOfType<Recorder>(), r);
}

TEST_F(SceneLifecycleTest, ScreenLoadKeepsOnlyObjectsMarkedToStay) {
    TestWorld t;
    auto* keep = t.world.CreateObject("Keep");
    t.world.KeepAcrossLoads(keep);
    t.world.CreateObject("Gone");
    EXPECT_TRUE(t.world.LoadScreen("Boot"));
    t.Frames(1);
    EXPECT_NE(t.world.Find("Keep"), nullptr);
    EXPECT_EQ(t.world.Find("Gone"), nullptr);
}

TEST_F(SceneLifecycleTest, TemplatesLoadValuesBeforeAwakeAndKeepTheirName) {
    // Templates name their components by text, so the type has to be registered before one is
    // loaded. A later test registers the same name again, which must be harmless.
    eng::ComponentRegistry::Register<Recorder>("TestRecorder");
    TestWorld t;
    // In these nested braces a list of pairs that begin with a string becomes an object and other
    // lists become arrays, so "components" is an array holding one object.
    nlohmann::json node = {{"name", "Thing"},
                           {"position", {1, 2}},
                           {"components", {{{"type", "TestRecorder"}}}},
                           {"children", {{{"name", "Kid"}, {"active", false}}}}};
    auto* g = eng::Templates::InstantiateJson(t.world, node);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Thing");
    EXPECT_EQ(g->localPosition().y, 2);
    EXPECT_FALSE(g->FindChild("Kid")->activeSelf());
    // Compared before the clone is made, because the clone wakes a Recorder of its own and adds to
    // the list.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    auto* copy = eng::Templates::Clone(t.world, *g);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Thing");
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
}

// A template instantiated switched off wakes nothing, not even its children, until its root is
// switched on; its objects keep the file's nodes, so a clone of it starts active.
TEST_F(SceneLifecycleTest, ATemplateInstantiatedInactiveWakesWhenItsRootIsSwitchedOn) {
    eng::ComponentRegistry::Register<Recorder>("TestRecorder");
    TempFolder folder;
    // Held as a copy, since setenv may invalidate the pointer that getenv returned.
    std::string previous;
    if (const char* p = std::getenv("TOBREL_CONTENT_DIR")) previous = p;
    setenv("TOBREL_CONTENT_DIR", folder.path().c_str(), 1);
    std::filesystem::create_directories(folder.path() / "templates");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the template is loaded.
    std::ofstream(folder.path() / "templates/Thing.json")
        << R"({"name": "Thing", "components": [{"type": "TestRecorder"}],
               "children": [{"name": "Kid", "components": [{"type": "TestRecorder"}]}]})";
    {
        // Lives in an inner block so that the world is gone before the content folder setting is
        // put back.
        TestWorld t;
        eng::LogCapture log;
        auto* g = eng::Templates::InstantiateInactive(t.world, "Thing");
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->activeSelf());
        // Just the root is switched off. The child keeps its own flag and is held back by its
        // parent.
        EXPECT_TRUE(g->FindChild("Kid")->activeSelf());
        t.Frames(1);
        EXPECT_TRUE(events.empty());
        g->SetActive(true);
        // The root gets both of its hooks before the child gets its first.
        EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Awake", "r.OnEnable"}));
        events.clear();
        g->SetActive(false);
        auto* copy = eng::Templates::Clone(t.world, *g);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeSelf());
        // The two OnDisable entries come from switching g off. The clone then starts active and
        // wakes root and child inside Clone.
        EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable", "r.OnDisable", "r.Awake", "r.OnEnable", "r.Awake",
                                                    "r.OnEnable"}));
        EXPECT_EQ(eng::Templates::InstantiateInactive(t.world, "Missing"), nullptr);
        EXPECT_TRUE(log.Contains("template \"Missing\" not found"));
    }
    // An empty string here means that there was nothing to restore.
    if (previous.empty())
        unsetenv("TOBREL_CONTENT_DIR");
    else
        setenv("TOBREL_CONTENT_DIR", previous.c_str(), 1);
}

}  // namespace
