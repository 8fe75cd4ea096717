#include <gtest/gtest.h>

#include <string>

#include "engine/host/ScriptedAnswers.h"
#include "engine/host/YesNoDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/script/UiScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/TestWorld.h"

namespace {

// A UI root with two buttons side by side and a cover that can be laid over the first.
class Script : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* root = t.world.CreateObject("Root");
        root->AddComponent<eng::UiRoot>();
        left = Add(root, "Left", {-100, 0});
        right = Add(root, "Right", {100, 0});
        cover = Add(root, "Cover", {-100, 0});
        cover->SetActive(false);
        label = t.world.CreateObject("Label", root);
        label->AddComponent<eng::RectTransform>();
        label->AddComponent<eng::Text>()->SetText("Hello there");
        left->GetComponent<eng::Button>()->AddListener([this] { ++leftClicks; });
    }
    eng::GameObject* Add(eng::GameObject* parent, const char* name, eng::Vec2 at) {
        eng::GameObject* g = t.world.CreateObject(name, parent);
        auto* rect = g->AddComponent<eng::RectTransform>();
        rect->SetSizeDelta({120, 60});
        rect->SetAnchoredPosition(at);
        g->AddComponent<eng::Image>();
        g->AddComponent<eng::Button>();
        return g;
    }
    eng::UiScript::Result Run(const std::string& source) {
        eng::UiScript::Result error;
        auto script = eng::UiScript::Parse(source, &error);
        if (!script) return error;
        return script->Run(t.world, eng::UiScript::Headless(t.world));
    }

    TestWorld t;
    eng::GameObject *left = nullptr, *right = nullptr, *cover = nullptr, *label = nullptr;
    int leftClicks = 0;
};

TEST_F(Script, PressTapsAShownTopMostElement) {
    const auto result = Run("# a comment\n\npress Root/Left\npress Left");
    EXPECT_TRUE(result.ok) << result.Message();
    EXPECT_EQ(leftClicks, 2);
}

struct Unmet {
    const char* script;
    int line;
    const char* reason;
};

TEST_F(Script, AnUnmetLineStopsTheScriptNamingIt) {
    const Unmet cases[] = {
        {"press Root/Nowhere", 1, "there is no Root/Nowhere"},
        {"frames 1\nexpect Root/Label text Hello", 2, "its text is \"Hello there\""},
        {"until Root/Cover active 0.5", 1, "Root/Cover was not shown within 0.5 s"},
        {"dialog yes", 1, "no question is open"},
        {"expect Root/Cover active", 1, "Root/Cover is hidden"},
        {"jump Root/Left", 1, "unknown command \"jump\""},
        {"frames many", 1, "expected \"frames <n>\""},
        {"until Root/Left visible", 1, "expected \"until <object path> active|inactive [<seconds>]\""},
    };
    for (const Unmet& c : cases) {
        SCOPED_TRACE(c.script);
        const auto result = Run(c.script);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.reason, c.reason);
    }
    EXPECT_EQ(Run("frames 1\nexpect Root/Label text Hello").Message(),
              "script line 2 (expect Root/Label text Hello): its text is \"Hello there\"");
}

TEST_F(Script, APressOnAHiddenOrCoveredElementFails) {
    right->SetActive(false);
    auto result = Run("press Root/Right");
    EXPECT_EQ(result.reason, "Root/Right is hidden");
    cover->SetActive(true);
    result = Run("press Root/Left");
    EXPECT_EQ(result.reason, "Root/Left is covered by Root/Cover");
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(Script, ExpectAndUntilSeeWhatFramesChange) {
    left->GetComponent<eng::Button>()->AddListener([this] { cover->SetActive(true); });
    const auto result = Run("expect Root/Label text Hello there\npress Root/Left\nuntil Root/Cover active 1\n"
                            "expect Root/Cover active\nwait 0.5\nexpect Root/Right active");
    EXPECT_TRUE(result.ok) << result.Message();
}

TEST_F(Script, DialogVideoAndAutoplayLinesReachTheHost) {
    bool answer = false;
    eng::YesNoDialog::UseNativeBox(false);
    eng::YesNoDialog::Ask({"Quit", "Sure?", "Yes", "No"}, [&](bool yes) { answer = yes; });
    const auto result = Run("dialog yes\nvideo skipped\nautoplay on");
    EXPECT_TRUE(result.ok) << result.Message();
    EXPECT_TRUE(answer);
    EXPECT_EQ(eng::ScriptedAnswers::videoAnswer(), eng::VideoAnswer::Skipped);
    EXPECT_TRUE(eng::ScriptedAnswers::autoplay());
    eng::ScriptedAnswers::Reset();
}

}  // namespace
