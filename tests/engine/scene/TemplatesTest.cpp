/*
 * Builds objects from template files, screens and JSON values, and checks both what comes out and
 * what is refused. Each test writes its content into a scratch folder that TOBREL_CONTENT_DIR
 * points at, instantiates it in its own world, then looks at the objects, the captured log and the
 * number of roots. A refusal has to show in three ways: a null or false result, a log line giving
 * the reason, and no new root in the world. The log gathers lines across calls, so tests clear it
 * where a message must belong to one case.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using nlohmann::json;

namespace {

// A content folder of its own for one test: templates/, screens/ and a settings file beside them
// that no template or screen name may reach.
class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        if (const char* p = std::getenv("TOBREL_CONTENT_DIR")) previous_ = p;
        setenv("TOBREL_CONTENT_DIR", folder_.path().c_str(), 1);
        // Lies one step above templates/ and screens/, so "../settings" would find it if that name
        // were followed.
        Write("settings.json", R"({"name": "Secrets", "keys": ["k1", "k2"]})");
        eng::RegisterUiComponents();
    }
    ~TemplatesTest() override {
        if (previous_.empty())
            unsetenv("TOBREL_CONTENT_DIR");
        else
            setenv("TOBREL_CONTENT_DIR", previous_.c_str(), 1);
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = folder_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before a test asks for the file.
        std::ofstream(path) << text;
    }
    // An object with that many levels of children below it (moved, never copied: a copy of a
    // deep tree recurses).
    static json Chain(int levels) {
        // Built from the leaf up, each turn wrapping the tree so far in a new parent. Chain(2)
        // gives Level > Level > Leaf: three objects, two levels below the root.
        json node = {{"name", "Leaf"}};
        for (int i = 0; i < levels; ++i) {
            json parent = json::object();
            parent["name"] = "Level";
            parent["children"] = json::array();
            // Pushed rather than written as a braced list, because an initializer list would copy
            // the node.
            parent["children"].push_back(std::move(node));
            node = std::move(parent);
        }
        return node;
    }
    // The same tree as Chain, put together as plain text because dumping a deep JSON value
    // recurses too. ChainText(1) gives one Level whose children hold the Leaf.
    static std::string ChainText(int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += R"({"name": "Level", "children": [)";
        text += R"({"name": "Leaf"})";
        for (int i = 0; i < levels; ++i) text += "]}";
        return text;
    }
    // A refused build must leave this count as it was, which shows that no half-built tree stays
    // behind in the world.
    size_t Roots() const { return t.world.roots().size(); }

    // Members are destroyed after the destructor's body, in reverse order, so the variable is
    // restored first and the folder goes last.
    TempFolder folder_;
    std::string previous_;
    TestWorld t;
    eng::LogCapture log;
};

}  // namespace

TEST_F(TemplatesTest, TemplateChildTakesOverridesOfItsRootItsComponentsAndItsChildren) {
    // The template has two components and two children, one of them with a child of its own, so
    // that each kind of override below has something to land on.
    Write("templates/tpl_override/Row.json", R"({"name": "Row", "components": [
        {"type": "RectTransform", "anchoredPosition": [1, 2], "sizeDelta": [50, 10]},
        {"type": "Image", "sprite": "a", "color": [1, 0, 0, 1]}],
      "children": [{"name": "Item", "components": [{"type": "Image", "sprite": "item"}],
                    "children": [{"name": "Dot"}]},
                   {"name": "Other"}]})");
    eng::GameObject* g = eng::Templates::InstantiateJson(t.world, json::parse(R"({
        "template": "tpl_override/Row", "name": "MyRow",
        "components": [{"type": "RectTransform", "anchoredPosition": [7, 8]}, {"type": "Text", "text": "hi"}],
        "overrides": {"Item": {"name": "First", "active": false}, "Item/Dot": {"name": "Spot"},
                      "Other": {"components": [{"type": "Image", "sprite": "b"}]}},
        "children": [{"name": "Extra"}]})"));
    ASSERT_NE(g, nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(g->name(), "MyRow");
    // The root's own component takes the new values and keeps the rest; a new type is added.
    ASSERT_EQ(g->components().size(), 3u);
    auto* rt = g->GetComponent<eng::RectTransform>();
    EXPECT_EQ(rt->anchoredPosition().x, 7);
    // Only anchoredPosition was given again, so its x goes from 1 to 7 while sizeDelta keeps the
    // template's 50.
    EXPECT_EQ(rt->sizeDelta().x, 50);
    EXPECT_EQ(g->GetComponent<eng::Image>()->sprite(), "a");
    EXPECT_EQ(g->GetComponent<eng::Text>()->text(), "hi");
    // Overrides reach children by their template names, even when one of them renames a parent.
    ASSERT_EQ(g->childCount(), 3);
    EXPECT_EQ(g->GetChild(0)->name(), "First");
    EXPECT_FALSE(g->GetChild(0)->activeSelf());
    EXPECT_EQ(g->GetChild(0)->GetChild(0)->name(), "Spot");
    // Other has no components in the template, so this override adds the Image instead of changing
    // one.
    ASSERT_NE(g->GetChild(1)->GetComponent<eng::Image>(), nullptr);
    EXPECT_EQ(g->GetChild(1)->GetComponent<eng::Image>()->sprite(), "b");
    // The reference's own children come after those of the template.
    EXPECT_EQ(g->GetChild(2)->name(), "Extra");
}

TEST_F(TemplatesTest, OverrideOfAChildTheTemplateLacksBuildsNothing) {
    Write("templates/tpl_badoverride/Row.json", R"({"name": "Row", "children": [{"name": "Item"}]})");
    // A misspelt key must fail the whole build, not be skipped, and the log must quote it so the
    // typo can be found.
    const json typo = json::parse(R"({"template": "tpl_badoverride/Row", "overrides": {"Itme": {"active": false}}})");
    EXPECT_EQ(eng::Templates::InstantiateJson(t.world, typo), nullptr);
    EXPECT_TRUE(log.Contains("\"Itme\""));
    EXPECT_EQ(Roots(), 0u);
}

// A name from content must stay inside its folder: "../settings" would read the cipher keys.
TEST_F(TemplatesTest, NamesThatAreNotPlainRelativeNamesAreRefused) {
    Write("templates/ok/Plain.json", R"({"name": "Plain"})");
    Write("screens/Plain.json", R"([{"name": "PlainScreen"}])");
    // Covers steps up at the start and in the middle, absolute paths, doubled and trailing
    // slashes, a leading dot, backslashes and a drive letter.
    for (const char* name : {"../settings", "ok/../../settings", "/tmp/settings", "ok//Plain", "ok/Plain/",
                             "./ok/Plain", "ok\\Plain", "", "C:ok/Plain"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(eng::Templates::Instantiate(t.world, name), nullptr);
        EXPECT_EQ(eng::Templates::Find(name), nullptr);
        EXPECT_EQ(eng::Templates::InstantiateJson(t.world, {{"template", name}}), nullptr);
        EXPECT_FALSE(eng::Templates::InstantiateScreen(t.world, name));
        EXPECT_TRUE(log.Contains("not a plain name"));
        EXPECT_EQ(Roots(), 0u);
    }
    // The plain names still work, so the refusals above are not due to missing files; a slash
    // between folder and name is allowed.
    EXPECT_NE(eng::Templates::Instantiate(t.world, "ok/Plain"), nullptr);
    EXPECT_TRUE(eng::Templates::InstantiateScreen(t.world, "Plain"));
}

TEST_F(TemplatesTest, TemplateThatIncludesItselfIsRefusedWithoutBuildingAnything) {
    Write("templates/tpl_loop/Self.json", R"({"name": "Self", "children": [{"template": "tpl_loop/Self"}]})");
    Write("templates/tpl_loop/A.json", R"({"name": "A", "children": [{"template": "tpl_loop/B"}]})");
    Write("templates/tpl_loop/B.json", R"({"name": "B", "children": [{"template": "tpl_loop/A"}]})");
    // The first entry is valid by itself, yet it must not be left in the world when the second one
    // fails.
    Write("screens/Loop.json", R"([{"name": "Fine"}, {"template": "tpl_loop/A"}])");
    EXPECT_EQ(eng::Templates::Instantiate(t.world, "tpl_loop/Self"), nullptr);
    EXPECT_EQ(eng::Templates::Instantiate(t.world, "tpl_loop/A"), nullptr);
    EXPECT_FALSE(eng::Templates::InstantiateScreen(t.world, "Loop"));
    // A loop is reported through the depth limit: A includes B, which includes A, until the
    // nesting goes too deep.
    EXPECT_TRUE(log.Contains("deeper than 64"));
    EXPECT_EQ(Roots(), 0u);
}

TEST_F(TemplatesTest, NestingIsBuiltUpToTheDepthLimitAndRefusedBeyondIt) {
    constexpr int kLimit = eng::Templates::kMaxTemplateDepth;
    // Exactly kLimit levels below the root are still accepted; this one root stays, so the later
    // counts expect 1.
    EXPECT_NE(eng::Templates::InstantiateJson(t.world, Chain(kLimit)), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Roots(), 1u);
    // One level more pins the exact limit, and 15000 is deep enough that walking the whole tree
    // recursively could exhaust the stack.
    for (int levels : {kLimit + 1, 15000}) {
        SCOPED_TRACE(levels);
        EXPECT_EQ(eng::Templates::InstantiateJson(t.world, Chain(levels)), nullptr);
        EXPECT_EQ(Roots(), 1u);
    }
    Write("templates/tpl_deep/Deep.json", ChainText(15000));
    EXPECT_EQ(eng::Templates::Instantiate(t.world, "tpl_deep/Deep"), nullptr);
    EXPECT_TRUE(log.Contains("deeper than 64"));
    EXPECT_EQ(Roots(), 1u);
}

// A tree that names no template is built as written, but only when every level has the shape an
// expansion asks for: a bad one is refused the same way from a file or from JSON, moved or not.
TEST_F(TemplatesTest, TreesWithoutTemplateReferencesAreRefusedForTheSameFaultsAsOthers) {
    // The first three have the fault at the root or in its own list of children, the last two one
    // level further down, where a check of the root alone would miss it.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"([{"name": "Row"}])", "not a JSON object"},
        {R"({"name": "Row", "children": {"name": "Item"}})", "children that are not a list"},
        {R"({"name": "Row", "children": [{"name": "Item"}, 5]})", "not a JSON object"},
        {R"({"name": "Row", "children": [{"name": "Item", "children": [[]]}]})", "not a JSON object"},
        {R"({"name": "Row", "children": [{"name": "Item", "children": "none"}]})", "children that are not a list"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new name for each case, Bad0 to Bad4, so no case meets a template loaded by an earlier
        // one.
        const std::string name = "tpl_shape/Bad" + std::to_string(n++);
        Write("templates/" + name + ".json", c.text);
        log.Clear();
        EXPECT_EQ(eng::Templates::Instantiate(t.world, name), nullptr);
        EXPECT_TRUE(log.Contains(c.says));
        // A named const value cannot be moved from, while the parse result passed further down is
        // a temporary that can be.
        const json node = json::parse(c.text);
        log.Clear();
        EXPECT_EQ(eng::Templates::InstantiateJson(t.world, node), nullptr);
        EXPECT_TRUE(log.Contains(c.says));
        log.Clear();
        EXPECT_EQ(eng::Templates::InstantiateJson(t.world, json::parse(c.text)), nullptr);
        EXPECT_TRUE(log.Contains(c.says));
        EXPECT_EQ(Roots(), 0u);
    }
    log.Clear();
    Write("templates/tpl_shape/Good.json", R"({"name": "Row", "children": [{"name": "Item", "children": []}, {"name": "Other"}]})");
    // The same tree from the file, from the tree Find hands out, and from a temporary copy of it.
    // All three are built before the loop body first runs.
    for (eng::GameObject* g : {eng::Templates::Instantiate(t.world, "tpl_shape/Good"),
                               eng::Templates::InstantiateJson(t.world, *eng::Templates::Find("tpl_shape/Good")),
                               eng::Templates::InstantiateJson(t.world, json(*eng::Templates::Find("tpl_shape/Good")))}) {
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->childCount(), 2);
        EXPECT_EQ(g->GetChild(0)->name(), "Item");
        EXPECT_EQ(g->GetChild(1)->name(), "Other");
    }
    // An empty list of children is as good as none and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}
