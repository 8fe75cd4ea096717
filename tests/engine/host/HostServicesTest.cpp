/*
 * Checks how the desktop answers requests that a game makes of its host: rewarded videos, calls by
 * name, web pages, saved games, achievements, scores, a still from a video and the country. Most
 * answers arrive through callbacks, many of them a frame or more after the request, so the tests
 * ask, run frames and then look. The services keep their state in statics, files and environment
 * variables shared by the whole process. The fixture therefore puts them into a known state before
 * each test and points the data folder at a temporary one.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostActivity.h"
#include "engine/host/LocalGameServices.h"
#include "engine/host/Network.h"
#include "engine/host/OpenUrl.h"
#include "engine/host/RewardedVideo.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/host/SystemInfo.h"
#include "engine/host/VideoStill.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Files.h"
#include "engine/util/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

// POSIX leaves it to the program to declare this. It is passed to posix_spawn below.
extern char** environ;

namespace {

struct HostServicesTest : ::testing::Test {
    TestWorld t;
    TempFolder data;
    void SetUp() override {
        setenv("TOBREL_DATA_DIR", data.path().c_str(), 1);
        eng::RegisterUiComponents();
        // Forces the answer, so the tests do not depend on the machine's own connection. TearDown
        // removes the override with nullopt.
        eng::Network::SetReachable(true);
        eng::ScriptedAnswers::Reset();
        eng::RewardedVideo::UseOverlay(false);
        eng::LocalGameServices::Reset();
        eng::OpenUrl::Reset();
    }
    // Runs before the members are destroyed, so the variable no longer names the folder when that
    // is removed.
    void TearDown() override {
        eng::Network::SetReachable(std::nullopt);
        eng::RewardedVideo::UseOverlay(false);
        unsetenv("TOBREL_DATA_DIR");
    }
};

}  // namespace

TEST_F(HostServicesTest, RewardedVideoAnswersOnceAsScriptedOrFailedOffline) {
    std::vector<eng::VideoAnswer> answers;
    auto record = [&](eng::VideoAnswer a) { answers.push_back(a); };
    eng::RewardedVideo::Show(t.world, record);
    EXPECT_TRUE(answers.empty());  // not before the next frame
    t.Frames(2);
    eng::ScriptedAnswers::SetVideoAnswer(eng::VideoAnswer::Skipped);
    eng::RewardedVideo::Show(t.world, record);
    t.Frames(2);
    // The scripted answer is still Skipped, but being offline comes first and gives Failed.
    eng::Network::SetReachable(false);
    eng::RewardedVideo::Show(t.world, record);
    t.Frames(2);
    EXPECT_EQ(answers, (std::vector{eng::VideoAnswer::Watched, eng::VideoAnswer::Skipped, eng::VideoAnswer::Failed}));
}

TEST_F(HostServicesTest, OverlayOffersSkipThenCloseAfterTheCountdown) {
    eng::RewardedVideo::UseOverlay(true);
    std::vector<eng::VideoAnswer> answers;
    eng::RewardedVideo::Show(t.world, [&](eng::VideoAnswer a) { answers.push_back(a); });
    // A second request while one shows fails at once rather than waiting for ever.
    eng::RewardedVideo::Show(t.world, [&](eng::VideoAnswer a) { answers.push_back(a); });
    // No frame has run yet, so the refusal came from inside the second call. The first request is
    // still waiting and is answered later.
    ASSERT_EQ(answers, std::vector{eng::VideoAnswer::Failed});
    t.Frames(1);
    eng::GameObject* skip = t.world.Find("RewardedVideo/Skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(t.world.Find("RewardedVideo/Close"), nullptr);
    // One second of video is 60 frames. The 2 extra let the overlay swap its Skip button for
    // Close.
    t.Frames(static_cast<int>(eng::RewardedVideo::kVideoSeconds * 60) + 2);
    EXPECT_EQ(t.world.Find("RewardedVideo/Skip"), nullptr);
    eng::GameObject* close = t.world.Find("RewardedVideo/Close");
    ASSERT_NE(close, nullptr);
    // Closing after the countdown counts as watched, and takes the overlay away as well.
    close->GetComponent<eng::Button>()->Click();
    t.Frames(1);
    EXPECT_EQ(answers, (std::vector{eng::VideoAnswer::Failed, eng::VideoAnswer::Watched}));
    EXPECT_EQ(t.world.Find("RewardedVideo"), nullptr);
}

TEST_F(HostServicesTest, DesktopHostAnswersTheVideoByNameOnTheAdvertisingObject) {
    struct Receiver : eng::Component {
        std::vector<std::string> codes;
        void Awake() override {
            // Expects text: std::get throws if the host sends another kind of argument.
            BindMessage("GetAdComplete", [this](const eng::MessageArg& a) { codes.push_back(std::get<std::string>(a)); });
        }
    };
    // The host finds its receiver by object name, so the name has to be this constant. Awake, and
    // with it the binding, runs inside AddComponent.
    auto* receiver = t.world.CreateObject(eng::DesktopHost::kAdsObject)->AddComponent<Receiver>();
    eng::DesktopHost host;
    EXPECT_TRUE(host.Call("showIncentivizeAds", std::nullopt));
    EXPECT_FALSE(host.Call("noSuchMethod", std::nullopt));
    EXPECT_EQ(host.CallBool("getChannel"), std::nullopt);  // a text method asked for a boolean is missing
    t.Frames(3);
    EXPECT_EQ(receiver->codes, std::vector<std::string>{"0"});
}

TEST_F(HostServicesTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://tobrel.net/terms", true}, {"HTTP://tobrel.net/", true},   {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},     {"https://a b", false},         {"https://x\n;rm", false},
        {"https://", false},                {"http:///etc", false},         {"-https://x", false},
    };
    eng::LogCapture quiet;
    for (const auto& c : cases) EXPECT_EQ(eng::OpenUrl::Open(c.url), c.opened) << c.url;
    // Holds just the accepted addresses, in order and with their spelling unchanged.
    EXPECT_EQ(eng::OpenUrl::Opened(), (std::vector<std::string>{"https://tobrel.net/terms", "HTTP://tobrel.net/"}));
}

namespace {

// An opener of our own in place of the desktop's: it ends at once with the given status.
struct FakeOpener {
    TempFolder bin;
    // Read before the constructor's body replaces PATH, so the destructor can put the old value
    // back.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    explicit FakeOpener(std::optional<int> status) {
        if (status) {
            const auto script = bin.path() / "xdg-open";
            // Works without a usable PATH, as the shell is named in full and exit is built into
            // it. The stream is closed at the end of the statement; Linux refuses to run a file
            // that is still open for writing.
            std::ofstream(script) << "#!/bin/sh\nexit " << *status << "\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        // Replaces the search path instead of adding to it, so the desktop's own opener cannot be
        // found. With no status given the folder is empty and there is no opener at all.
        setenv("PATH", bin.path().c_str(), 1);
        eng::OpenUrl::UseDesktopOpener(true);
    }
    ~FakeOpener() {
        eng::OpenUrl::UseDesktopOpener(false);
        setenv("PATH", path.c_str(), 1);
    }
};

// Waits (a bounded while) for the openers started to end, counting the failed opens.
int FailuresOnceEnded() {
    // Taking the failures also sets the count back to zero, so the parts can be added up. The
    // first take catches failures that are known before anything is waited for, such as an opener
    // that could not be started.
    int failures = eng::OpenUrl::TakeFailures();
    // Sleeps at least 1 ms a round, so it gives up after 10000 rounds, roughly ten seconds.
    for (int i = 0; i < 10000 && eng::OpenUrl::Waiting(); ++i) {
        usleep(1000);
        failures += eng::OpenUrl::TakeFailures();
    }
    return failures;
}

}  // namespace

// Opening a page leaves the process's handling of ended children alone, so another child (the
// quit dialog's) can still be waited for; an opener that ends badly counts as a page not opened.
TEST_F(HostServicesTest, OpeningAPageLeavesChildProcessesWaitableAndCountsFailures) {
    eng::LogCapture quiet;
    struct Case {
        std::optional<int> status;  // none: no opener at all
        bool started;
        int failures;
    } cases[] = {{0, true, 0}, {3, true, 1}, {std::nullopt, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.value_or(-1));
        FakeOpener opener(c.status);
        EXPECT_EQ(eng::OpenUrl::Open("https://tobrel.net/terms"), c.started);
        // The struct keyword is needed because a function has the same name. Passing null as the
        // new action below just reads the current one.
        struct sigaction now {};
        ASSERT_EQ(sigaction(SIGCHLD, nullptr, &now), 0);
        // With SIG_IGN or SA_NOCLDWAIT the kernel would discard ended children, and the waitpid
        // below would fail.
        EXPECT_EQ(now.sa_handler, SIG_DFL);
        EXPECT_EQ(now.sa_flags & SA_NOCLDWAIT, 0);
        EXPECT_EQ(FailuresOnceEnded(), c.failures);
        EXPECT_FALSE(eng::OpenUrl::Waiting());
        // A child of someone else's is still ours to wait for.
        pid_t other = 0;
        // posix_spawn takes pointers to non-const char, so the name has to be a writable array.
        char arg0[] = "true";
        char* argv[] = {arg0, nullptr};
        ASSERT_EQ(posix_spawn(&other, "/bin/true", nullptr, nullptr, argv, environ), 0);
        int status = -1;
        // Getting this very process id shows that the opener's clean-up did not collect a child it
        // had not started.
        EXPECT_EQ(waitpid(other, &status, 0), other);
        EXPECT_TRUE(WIFEXITED(status));
    }
}

TEST_F(HostServicesTest, SavedGameConflictKeepsTheLongestPlayedTime) {
    using S = eng::LocalGameServices;
    // The callbacks write to these by reference in a later frame, so they have to outlive the
    // Frames call.
    S::SavedGame a, b;
    int opened = 0;
    S::Open(t.world, "tobrel_save", [&](bool ok, const S::SavedGame& g) { opened += ok; a = g; });
    S::Open(t.world, "tobrel_save", [&](bool ok, const S::SavedGame& g) { opened += ok; b = g; });
    t.Frames(1);
    ASSERT_EQ(opened, 2);
    bool committed = false;
    // Two runs commit over the same opened version: the one played longer must win.
    S::Commit(t.world, a, "long", "first", 9000, [&](bool ok, const S::SavedGame&) { committed = ok; });
    // Reports success although its data loses. This callback relies on running after the first
    // one, whose result it combines with its own.
    S::Commit(t.world, b, "short", "second", 100, [&](bool ok, const S::SavedGame&) { committed = committed && ok; });
    t.Frames(1);
    ASSERT_TRUE(committed);
    S::SavedGame now;
    // Opens the save anew, because a and b still hold the version from before the commits.
    S::Open(t.world, "tobrel_save", [&](bool, const S::SavedGame& g) { now = g; });
    t.Frames(1);
    EXPECT_EQ(now.playedTimeMs, 9000);
    std::string bytes;
    S::Read(t.world, now, [&](bool ok, const std::string& read) { bytes = ok ? read : "failed"; });
    t.Frames(1);
    EXPECT_EQ(bytes, "long");

    // Unreadable storage is a failed open; a name that is not plain never reaches a file.
    ASSERT_TRUE(eng::WriteWholeFile(data.path() / "gameservices" / "saves" / "broken.json", "{not json"));
    int failures = 0;
    for (const char* name : {"broken", "../escape", ""})
        S::Open(t.world, name, [&](bool ok, const S::SavedGame&) { failures += !ok; });
    t.Frames(1);
    EXPECT_EQ(failures, 3);
}

TEST_F(HostServicesTest, AchievementProgressIsKeptAndOnlyGrows) {
    using S = eng::LocalGameServices;
    S::ReportProgress("ach_chest_10", 100);
    S::ReportProgress("ach_chest_10", 40);
    S::ReportProgress("ach_win_5", 250);
    auto list = S::Achievements();
    ASSERT_EQ(list.size(), 2u);
    // The later 40 does not lower the first one from 100, and 250 is held at 100.
    for (const auto& a : list) EXPECT_EQ(a.percent, 100) << a.id;
    S::ShowAchievements(t.world);
    t.Frames(1);
    ASSERT_NE(t.world.Find("GameServices/Close"), nullptr);
    t.world.Find("GameServices/Close")->GetComponent<eng::Button>()->Click();
    t.Frames(1);
    EXPECT_EQ(t.world.Find("GameServices"), nullptr);
}

TEST_F(HostServicesTest, ABoardKeepsItsBestScore) {
    using S = eng::LocalGameServices;
    EXPECT_EQ(S::BestScore("ID"), std::nullopt);
    // The order matters: 80 must not replace 120, and 300 must.
    for (int64_t score : {120, 80, 300}) S::ReportScore("ID", score);
    EXPECT_EQ(S::BestScore("ID"), 300);
    EXPECT_EQ(S::BestScore("other"), std::nullopt);
}

TEST_F(HostServicesTest, VideoStillIsTheFirstEmbeddedPicture) {
    // 20 bytes in all: the 8 byte PNG signature, 4 of filler, and the IEND mark with its 4 check
    // bytes, which ends a PNG.
    const std::string png("\x89PNG\r\n\x1a\nDATAIEND\xae\x42\x60\x82", 20);
    const auto video = data.path() / "promo.mp4";
    ASSERT_TRUE(eng::WriteWholeFile(video, std::string("ftypisom....") + png + "tail"));
    const auto still = eng::VideoStill::Extract(video, data.path() / "stills" / "promo.mp4");
    ASSERT_TRUE(still.has_value());
    // The name passed in ends in .mp4, but the still gets the extension of the picture that was
    // found.
    EXPECT_EQ(still->extension(), ".png");
    // The bytes before and after the picture must be cut off exactly.
    EXPECT_EQ(eng::ReadWholeFile(*still), png);
    ASSERT_TRUE(eng::WriteWholeFile(video, "no picture at all"));
    EXPECT_FALSE(eng::VideoStill::Extract(video, data.path() / "stills" / "x").has_value());
}

// The territory part of a locale, which stands in for the phone's country lookup.
TEST(SystemInfo, TheLocalesTerritory) {
    struct Case {
        const char* locale;
        const char* territory;
    };
    // The territory is what follows the underscore, up to a dot or an at sign:
    // "pt_BR.ISO-8859-1@x" gives "BR". Digits are kept, as in "es_419", and without an underscore
    // the result is empty.
    for (const Case c : {Case{"en_US.UTF-8", "US"}, Case{"ko_KR", "KR"}, Case{"sr_RS@latin", "RS"},
                         Case{"pt_BR.ISO-8859-1@x", "BR"}, Case{"es_419", "419"}, Case{"de", ""}, Case{"C.UTF-8", ""},
                         Case{"POSIX", ""}, Case{"", ""}})
        EXPECT_EQ(eng::SystemInfo::TerritoryOf(c.locale), c.territory) << c.locale;
}
