// isActiveAndEnabled is kept as a flag: it must follow every change of its parts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

namespace {

// The vector belongs to the test and is only borrowed. While seen is null the hooks record
// nothing, so a test that checks the flag directly can leave it unset.
struct Part : eng::Component {
    std::vector<bool>* seen = nullptr;  // the flag as the component's own hooks see it
    void OnEnable() override {
        if (seen) seen->push_back(isActiveAndEnabled());
    }
    void OnDisable() override {
        if (seen) seen->push_back(isActiveAndEnabled());
    }
};

TEST(ActiveAndEnabledTest, FollowsTheComponentItsObjectAndItsAncestors) {
    TestWorld t;
    auto* parent = t.world.CreateObject("P");
    auto* child = t.world.CreateObject("C", parent);
    auto* part = child->AddComponent<Part>();
    auto* other = t.world.CreateObject("O");
    struct Step {
        const char* what;
        std::function<void()> change;
        bool expected;
    };
    // The steps run in order on the same objects, each starting from the state the last one left.
    // For example, the part is switched off while its parent is off, so switching the parent on is
    // not enough, and the flag returns only once the part is enabled again.
    const std::vector<Step> steps = {
        {"added to an active object", [] {}, true},
        {"switched off", [&] { part->SetEnabled(false); }, false},
        {"switched on", [&] { part->SetEnabled(true); }, true},
        {"the parent switched off", [&] { parent->SetActive(false); }, false},
        {"moved out from under it", [&] { child->SetParent(other); }, true},
        {"moved back under it", [&] { child->SetParent(parent); }, false},
        {"switched off under it", [&] { part->SetEnabled(false); }, false},
        {"the parent switched on", [&] { parent->SetActive(true); }, false},
        {"switched on again", [&] { part->SetEnabled(true); }, true},
        {"its own object switched off", [&] { child->SetActive(false); }, false},
        {"its own object switched on", [&] { child->SetActive(true); }, true},
        {"destroyed: still on until the frame ends", [&] { t.world.Destroy(part); }, true},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(part->isActiveAndEnabled(), s.expected) << s.what;
    }
    // The weak reference is taken while the part still exists. After the frame the raw pointer
    // must not be used, so only held can show that the part is gone.
    eng::WeakRef<Part> held(part);
    t.Frames(1);
    EXPECT_FALSE(held);

    auto* asleep = t.world.CreateObject("S");
    asleep->SetActive(false);
    EXPECT_FALSE(asleep->AddComponent<Part>()->isActiveAndEnabled()) << "added to an inactive object";
}

TEST(ActiveAndEnabledTest, HooksSeeTheFlagAlreadyChanged) {
    TestWorld t;
    std::vector<bool> seen;
    auto* parent = t.world.CreateObject("P");
    // With the parent off, adding the part does not enable it yet, so seen can be set before the
    // first OnEnable runs.
    parent->SetActive(false);
    auto* go = t.world.CreateObject("C", parent);
    auto* part = go->AddComponent<Part>();
    part->seen = &seen;
    parent->SetActive(true);   // OnEnable
    part->SetEnabled(false);   // OnDisable
    part->SetEnabled(true);    // OnEnable
    // Destroying the object here runs OnDisable at once, while seen still exists. The vector is
    // declared after t and so is destroyed before the world.
    t.world.DestroyImmediate(go);  // OnDisable
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
