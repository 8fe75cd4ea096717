/*
 * Checks the snapping list at two levels: the alignment stepper is run alone on a plain float, and
 * the selection and stepping calls run on a list component in a fresh test world. A fake list
 * supplies the items and logs each selection change, so the tests can tell a repeated announcement
 * from a single one.
 */
#include "pages/select/UISnapListBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

// Runs an alignment to its end; the number of moves and what is left.
std::pair<int, float> RunAlign(float move) {
    UISnapListBase::Align a{move, 0.0f};
    float c = 0.0f;
    int moves = 0;
    for (;;) {
        const float before = c;
        const bool more = a.Step(c, true);
        // Counts only calls that changed the value, so a final call that just reports the end adds
        // no move.
        if (c != before) ++moves;
        if (!more) break;
    }
    return {moves, move - c};
}

// Each move leaves nine tenths of the distance. From 50, 59 moves leave 50 * 0.9^59, about 0.0998,
// so closeness ends the run. From 200, 61 moves still leave about 0.32, so there the time limit
// ends it first.
TEST(UISnapListBase, AlignmentClosesATenthPerStepAndStopsByDistanceOrTime) {
    auto [moves50, left50] = RunAlign(50.0f);
    EXPECT_EQ(moves50, 59);
    EXPECT_NEAR(left50, 0.0998f, 0.0005f);
    auto [moves200, left200] = RunAlign(200.0f);
    EXPECT_EQ(moves200, 61);
    EXPECT_NEAR(left200, 0.32f, 0.01f);
}

namespace fakes {

class List : public UISnapListBase {
public:
    std::vector<eng::GameObject*> items;
    std::vector<int> changes;
    eng::GameObject* GetSelectItem(int index) override {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr;
    }
    // Unlike GetSelectItem, this does not check the index, so it must be called with a valid one.
    void ChangeSelectItem(int index) override {
        selectIndex = index;
        selectItem = items[index];
        changes.push_back(index);
    }
};

}  // namespace fakes

struct SnapCase {
    std::vector<float> xs;
    int selected;  // -1: none
};

TEST(UISnapListBase, SelectsTheFirstNearestItemStrictlyWithinTheSnapDistance) {
    const SnapCase cases[] = {
        {{100.0f}, -1},               // exactly 100 away: never
        {{99.9f}, 0},                 // just inside
        {{-40.0f, 40.0f}, 0},         // a tie goes to the lower index
        {{300.0f, 30.0f, -20.0f}, 2}, // the nearest
        {{500.0f, -500.0f}, -1},      // dragged past the end
    };
    for (const SnapCase& c : cases) {
        TestWorld t;
        eng::GameObject* root = t.world.CreateObject("List");
        auto* list = root->AddComponent<fakes::List>();
        for (float x : c.xs) {
            eng::GameObject* g = t.world.CreateObject("Item");
            g->SetParent(root);
            g->SetLocalPosition({x, 0, 0});
            list->items.push_back(g);
        }
        list->totalItemCount = static_cast<int>(c.xs.size());
        list->CheckSelectItem();
        list->CheckSelectItem();  // the same nearest item is announced once
        if (c.selected < 0) {
            EXPECT_TRUE(list->changes.empty());
        } else {
            // The braces build a one-element vector, so a second announcement of the same item
            // would fail here too.
            EXPECT_EQ(list->changes, std::vector<int>{c.selected});
        }
    }
}

TEST(UISnapListBase, StepsMoveAVerticalListAlongItsOwnAxis) {
    TestWorld t;
    eng::GameObject* root = t.world.CreateObject("List");
    auto* list = root->AddComponent<fakes::List>();
    list->scrollType = UISnapListBase::scrollDir::vertical;
    eng::GameObject* content = t.world.CreateObject("Content");
    content->SetParent(root);
    eng::GameObject* center = t.world.CreateObject("Center");
    center->SetParent(root);
    list->contentsParent = content;
    list->contentsCenter = center;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* g = t.world.CreateObject("Item");
        g->SetParent(content);
        // Items sit 150 apart, more than the snap distance of 100, so only item 0 can be selected
        // at the start.
        g->SetLocalPosition({0, -150.0f * i, 0});
        list->items.push_back(g);
    }
    list->totalItemCount = 3;
    list->CheckSelectItem();
    ASSERT_EQ(list->selectIndex, 0);
    list->OnSelectLeft();  // the first item: nothing
    EXPECT_EQ(list->selectIndex, 0);
    list->OnSelectRight();
    // Item 1 lies at -150, so the content has to rise by 150 to centre it. The tolerance of 1
    // allows for the small remainder an alignment leaves.
    t.Frames(90);
    EXPECT_NEAR(content->position().y, 150.0f, 1.0f);
    EXPECT_NEAR(content->position().x, 0.0f, 0.001f);
    EXPECT_EQ(list->selectIndex, 1);
}

}  // namespace
