/*
 * Checks when a value taken from a component's JSON is read anew: objects built from one template
 * file share a single read, while throwaway trees and Load calls made by hand read each time. The
 * fixture points TOBREL_CONTENT_DIR at a scratch folder and registers a component that counts its
 * reads. Each test builds objects, compares their lists and ends by checking the total count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateKept.h"
#include "engine/scene/Templates.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using nlohmann::json;

namespace {

// Reads its "numbers" through the kept values into a list of its own, and counts the reads.
struct KeptNumbers : eng::Component {
    // One count for all instances, raised only inside the reader passed below, so a Load served
    // from a kept value leaves it alone.
    static inline int reads = 0;
    std::vector<int> numbers;
    void Load(const json& values) override {
        // The list is copied out of the kept value, so later changes to numbers stay with this
        // object.
        numbers = *eng::TemplateKept<std::vector<int>>(values, [&values] {
            ++reads;
            return values.value("numbers", std::vector<int>{});
        });
    }
};

class TemplateKeptTest : public ::testing::Test {
protected:
    TemplateKeptTest() {
        if (const char* p = std::getenv("TOBREL_CONTENT_DIR")) previous_ = p;
        setenv("TOBREL_CONTENT_DIR", folder_.path().c_str(), 1);
        eng::ComponentRegistry::Register<KeptNumbers>("TestKeptNumbers");
        // The count is static and would otherwise carry over from the test before.
        KeptNumbers::reads = 0;
    }
    ~TemplateKeptTest() override {
        if (previous_.empty())
            unsetenv("TOBREL_CONTENT_DIR");
        else
            setenv("TOBREL_CONTENT_DIR", previous_.c_str(), 1);
    }
    void WriteTemplate(const std::string& name, const std::string& text) {
        const auto path = folder_.path() / "templates" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static KeptNumbers* Made(eng::GameObject* g) { return g ? g->GetComponent<KeptNumbers>() : nullptr; }

    TempFolder folder_;
    std::string previous_;
};

}  // namespace

TEST_F(TemplateKeptTest, LaterWorldsGetTheValueAsTheTemplateHasItNotAsAnEarlierWorldChangedIt) {
    WriteTemplate("kept/Box", R"({"name": "Box", "components": [{"type": "TestKeptNumbers", "numbers": [1, 2, 3]}]})");
    for (int world = 0; world < 3; ++world) {
        TestWorld t;
        KeptNumbers* a = Made(eng::Templates::Instantiate(t.world, "kept/Box"));
        KeptNumbers* b = Made(eng::Templates::Instantiate(t.world, "kept/Box"));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3})) << "world " << world;
        EXPECT_EQ(b->numbers, (std::vector<int>{1, 2, 3})) << "world " << world;
        // Both lists are changed after the checks, a to 1, 2, 3, 4 and b to empty; if they were
        // the kept list itself, the next world's checks would show it.
        a->numbers.push_back(4);
        b->numbers.clear();
    }
    // Three worlds with two objects each make six loads, but only one read.
    EXPECT_EQ(KeptNumbers::reads, 1);
}

TEST_F(TemplateKeptTest, TreesLetGoAndJsonOutsideABuildAreReadEachTime) {
    TestWorld t;
    // One tree after another, each freed before the next is made (their nodes may well share
    // an address): each object reads its own tree.
    for (int i = 0; i < 8; ++i) {
        json node = {{"name", "Box"}, {"components", {{{"type", "TestKeptNumbers"}, {"numbers", {i}}}}}};
        eng::GameObject* g = eng::Templates::InstantiateJson(t.world, std::move(node));
        ASSERT_TRUE(Made(g));
        EXPECT_EQ(Made(g)->numbers, std::vector<int>{i});
        t.world.DestroyImmediate(g);
        t.world.Step();
    }
    // Called by hand, Load reads the values as they are now, even at the same address.
    json values = {{"numbers", {5}}};
    KeptNumbers* c = t.world.CreateObject("ByHand")->AddComponent<KeptNumbers>();
    c->Load(values);
    values["numbers"] = {6};
    c->Load(values);
    EXPECT_EQ(c->numbers, std::vector<int>{6});
    // Eight trees in the loop plus the two calls by hand.
    EXPECT_EQ(KeptNumbers::reads, 10);
}
