/*
 * Runs short UI scripts against a small headless scene and checks the result they give: whether it
 * is ok, the number of the line that stopped it and the reason. The fixture builds the scene anew
 * for each test. Scripts reach objects by path, and button listeners carry the effects back into
 * the scene or the fixture, such as a click count, a shown cover or a changed text. A script
 * refused while parsing and one that stops while running report through the same result type, so
 * one table can hold both kinds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/host/ScriptedAnswers.h"
#include "engine/host/YesNoDialog.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "engine/scene/GameObject.h"
#include "engine/script/UiScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/FakeHttpTransport.h"
#include "support/TestWorld.h"

namespace {

// A UI root with two buttons side by side and a cover that can be laid over the first.
class Script : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* root = t.world.CreateObject("Root");
        root->AddComponent<eng::UiRoot>();
        // Left and Right stand 200 apart and are 120 wide, which leaves a gap of 80. Whatever lies
        // over Left therefore does not touch Right.
        left = Add(root, "Left", {-100, 0});
        right = Add(root, "Right", {100, 0});
        // Cover has the position and size of Left and is created after it, so once active it takes
        // the place under a press on Left. It starts hidden, or each press on Left would be
        // refused.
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
    // Parse gives nothing for a script it refuses and puts the line and reason into error, which
    // is then returned as if the script had run. Callers need not know which stage stopped it.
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
    // The comment and the blank line are passed over. The bare name Left finds the same object as
    // the full path, hence two clicks from two presses.
    const auto result = Run("# a comment\n\npress Root/Left\npress Left");
    EXPECT_TRUE(result.ok) << result.Message();
    EXPECT_EQ(leftClicks, 2);
}

struct Unmet {
    const char* script;
    // Counted from 1 over the lines of the script.
    int line;
    const char* reason;
};

TEST_F(Script, AnUnmetLineStopsTheScriptNamingIt) {
    // Parse refusals and failures at run time stand side by side. The label reads "Hello there",
    // so the lines asking for "Hello" fail because the whole text is compared, not its beginning.
    // 2147483648 is one more than a signed 32-bit int can hold, which makes it the first refused
    // value at that edge.
    const Unmet cases[] = {
        {"press Root/Nowhere", 1, "there is no Root/Nowhere"},
        {"frames 1\nexpect Root/Label text Hello", 2, "its text is \"Hello there\""},
        {"until Root/Cover active 0.5", 1, "Root/Cover was not shown within 0.5 s"},
        {"dialog yes", 1, "no question is open"},
        {"expect Root/Cover active", 1, "Root/Cover is hidden"},
        {"jump Root/Left", 1, "unknown command \"jump\""},
        {"frames many", 1, "expected \"frames <n>\""},
        {"until Root/Left visible", 1, "expected \"until <object path> active|inactive [<seconds>]\""},
        {"until Root/Label text Hello", 1, "Root/Label did not read \"Hello\" within 10 s (it reads \"Hello there\")"},
        // Numbers the frame counter cannot hold are refused, never run as no frames.
        {"frames 1\nframes 3000000000", 2, "3000000000 is more frames than a script can run"},
        {"frames 2147483648", 1, "2147483648 is more frames than a script can run"},
        {"wait 1e12", 1, "1e12 is more seconds than a script can run"},
        {"until Root/Cover active 4e7", 1, "4e7 is more seconds than a script can run"},
    };
    for (const Unmet& c : cases) {
        SCOPED_TRACE(c.script);
        const auto result = Run(c.script);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.reason, c.reason);
    }
    // Message puts the line number, the script line itself and the reason together.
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
    // A refused press must not reach the button's listener either.
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(Script, ExpectAndUntilSeeWhatFramesChange) {
    left->GetComponent<eng::Button>()->AddListener([this] { cover->SetActive(true); });
    // The text to compare runs to the end of the line, spaces included. The press shows Cover
    // through the listener, which the until line then has to notice.
    const auto result = Run("expect Root/Label text Hello there\npress Root/Left\nuntil Root/Cover active 1\n"
                            "expect Root/Cover active\nwait 0.5\nexpect Root/Right active");
    EXPECT_TRUE(result.ok) << result.Message();
}

TEST_F(Script, UntilTextWaitsForTheWords) {
    // A text that begins with "#" checks that the sign opens a comment at the start of a line but
    // is kept inside one.
    left->GetComponent<eng::Button>()->AddListener([this] { label->GetComponent<eng::Text>()->SetText("#1"); });
    const auto result = Run("until Root/Label text Hello there\npress Root/Left\nuntil Root/Label text #1");
    EXPECT_TRUE(result.ok) << result.Message();
}

// A server that answers after many frames (a headless run on a loaded machine) is waited for: the
// frames run while the request is on its way do not count toward the line's seconds.
TEST_F(Script, UntilWaitsForAServerHoweverManyFramesPass) {
    auto transport = std::make_unique<fakes::FakeHttpTransport>();
    // NoAnswer leaves the request open, so it ends when the service's clock passes the time-out.
    transport->Fail("http://x/slow", fakes::FakeHttpTransport::Fault::NoAnswer);
    eng::HttpService* service = eng::HttpService::Of(t.world);
    service->SetTransport(std::move(transport));
    double now = 0;
    service->SetClock([&now] { return now; });
    auto request = eng::HttpRequest::Get("http://x/slow");
    request.OnDone([this](const eng::HttpRequest&) { cover->SetActive(true); });
    // The answer (here the time-out) comes some hundred frames later.
    struct Later : eng::Component {
        double* now = nullptr;
        int frames = 0;
        void Update() override {
            // On the 300th update the clock jumps one second past the time-out. The request then
            // ends and its OnDone shows Cover.
            if (++frames == 300) *now += eng::HttpService::kTimeoutSeconds + 1;
        }
    };
    t.world.CreateObject("Later")->AddComponent<Later>()->now = &now;
    // The first line can be met only if the frames spent on the open request leave its 0.5 s
    // untouched. By the second line the request is done, so the 0.5 s run out, as nothing hides
    // Right.
    const auto result = Run("until Root/Cover active 0.5\nuntil Root/Right inactive 0.5");
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(result.line, 2) << "the first line waited for the answer: " << result.Message();
    EXPECT_EQ(result.reason, "Root/Right was not hidden within 0.5 s") << "with no request running, frames count";
}

TEST_F(Script, DialogVideoAndAutoplayLinesReachTheHost) {
    bool answer = false;
    eng::YesNoDialog::UseNativeBox(false);
    // The question must be open before the script runs, since "dialog yes" without one stops the
    // script.
    eng::YesNoDialog::Ask({"Quit", "Sure?", "Yes", "No"}, [&](bool yes) { answer = yes; });
    const auto result = Run("dialog yes\nvideo skipped\nautoplay on");
    EXPECT_TRUE(result.ok) << result.Message();
    EXPECT_TRUE(answer);
    EXPECT_EQ(eng::ScriptedAnswers::videoAnswer(), eng::VideoAnswer::Skipped);
    EXPECT_TRUE(eng::ScriptedAnswers::autoplay());
    // The scripted answers are static and outlive the fixture, so they are put back for the tests
    // that follow.
    eng::ScriptedAnswers::Reset();
}

}  // namespace

// A drag moves the finger either way: left and down as well as right and up.
TEST_F(Script, ADragMovesEitherWay) {
    for (const char* line : {"drag Root/Left 30 20", "drag Root/Left -30 -20", "drag Root/Right 0 -5.5"}) {
        const auto result = Run(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.Message();
    }
}
