/*
 * Runs the game-services front against the desktop's local services, with frames stepped by hand
 * so that answers arrive at a known time. Sign-in, saving and loading take callbacks, so a test
 * starts the call, steps frames and then looks at what the callback stored. Achievements and
 * scores are read back from the local services, which the fixture resets before each test. The
 * front is a shared instance, so the tests that depend on useGooglePlayGame set it themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/save/UserDataManager.h"
#include "engine/host/LocalGameServices.h"
#include "engine/store/Files.h"
#include "engine/util/Log.h"
#include "platform/GooglePlayGame.h"
#include "platform/PlatformFixture.h"

class GooglePlayGameTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        gpg = GooglePlayGame::instance();
    }
    GooglePlayGame* gpg = nullptr;
};

TEST_F(GooglePlayGameTest, SignInWaitsASecondAndASignedInPlayerIsNotAskedAgain) {
    std::vector<bool> answers;
    eng::LogCapture log;
    eng::Log::SetVerbose(true);
    gpg->InitializeGPGS([&](bool ok) { answers.push_back(ok); });
    // Sixty frames make a second, so after 55 (about 0.92 s) there must be no answer and after 65
    // (about 1.08 s) there must be one. The margin keeps the test off the exact frame.
    t.Frames(55);
    EXPECT_TRUE(answers.empty());
    t.Frames(10);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(gpg->IsLogin());
    EXPECT_TRUE(gpg->login());
    EXPECT_TRUE(log.Contains("LoginCallBackGPGS True"));
    // Verbose logging is on, so the sign-in line is written, and even then the player's name must
    // stay out of it.
    EXPECT_FALSE(log.Contains(eng::LocalGameServices::UserName()));
    // Already signed in: true after the second, and the mirrored flag is left false.
    gpg->InitializeGPGS([&](bool ok) { answers.push_back(ok); });
    t.Frames(65);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_FALSE(gpg->login());
    gpg->LogoutGPGS();
    EXPECT_FALSE(gpg->IsLogin());
    gpg->LogoutGPGS();  // signed out already: nothing changes
    EXPECT_FALSE(gpg->IsLogin());
    eng::Log::SetVerbose(false);
}

TEST_F(GooglePlayGameTest, CloudSaveRoundTripsAndKeepsThePlayedTime) {
    int saved = -1;
    t.Frames(120);  // two seconds of play before the commit
    gpg->SaveGameData("record-1", [&](int r) { saved = r; });
    t.Frames(3);
    ASSERT_EQ(saved, 1);
    std::optional<std::string> loaded;
    gpg->LoadGameData([&](std::optional<std::string> text) { loaded = text; });
    t.Frames(3);
    EXPECT_EQ(loaded, "record-1");
    eng::LocalGameServices::SavedGame game;
    eng::LocalGameServices::Open(t.world, gpg->saveFileName, [&](bool, const auto& g) { game = g; });
    t.Frames(1);
    // 120 frames come to 2000 ms; the lower bound leaves 100 ms of slack.
    EXPECT_GE(game.playedTimeMs, 1900);
    // The fixture sets the clock to 10:00:00, and leaving off the last digit accepts a commit at
    // second 0 to 9.
    EXPECT_TRUE(game.description.starts_with("Saved game at 3/2/2026 10:00:0")) << game.description;

    // An empty saved game loads as the empty text, not as none.
    gpg->SaveGameData("", [&](int r) { saved = r; });
    t.Frames(3);
    gpg->LoadGameData([&](std::optional<std::string> text) { loaded = text; });
    t.Frames(3);
    // The variable still held "record-1" from the first load, so a load that did not answer would
    // fail here as well.
    EXPECT_EQ(loaded, std::optional<std::string>(""));
}

TEST_F(GooglePlayGameTest, FailedOpenNeverAnswersAndFailedCommitAnswersZero) {
    eng::LogCapture quiet;
    const auto saves = data.path() / "gameservices" / "saves";
    ASSERT_TRUE(eng::WriteWholeFile(saves / "tobrel_save.json", "garbage"));
    // Minus one is neither of the codes seen from a save, 1 for stored and 0 for a failed commit,
    // so finding it unchanged means the callback did not run.
    int saved = -1;
    bool loadAnswered = false;
    gpg->SaveGameData("x", [&](int r) { saved = r; });
    gpg->LoadGameData([&](std::optional<std::string>) { loadAnswered = true; });
    t.Frames(5);
    EXPECT_EQ(saved, -1);
    EXPECT_FALSE(loadAnswered);

    // A file where the folder of saved games goes: the game opens as new, its commit fails.
    std::filesystem::remove_all(saves);
    ASSERT_TRUE(eng::WriteWholeFile(data.path() / "gameservices" / "blocker", ""));
    // Renaming puts a plain file at the very path where the folder stood, so nothing can be
    // created beneath it.
    std::filesystem::rename(data.path() / "gameservices" / "blocker", saves);
    gpg->SaveGameData("x", [&](int r) { saved = r; });
    t.Frames(3);
    EXPECT_EQ(saved, 0);
    std::filesystem::remove(saves);
}

TEST_F(GooglePlayGameTest, AchievementsReachTheLocalServicesFromTheSavedData) {
    gpg->useGooglePlayGame = false;
    gpg->SetAchievemntGame("ach_first_chest");  // not gated
    ASSERT_EQ(eng::LocalGameServices::Achievements().size(), 1u);
    gpg->ShowAchievementUI();  // gated
    t.Frames(1);
    // Showing the achievements puts an object of this name in the world, so its absence tells that
    // the gate stopped the call.
    EXPECT_EQ(t.world.Find("GameServices"), nullptr);
    gpg->useGooglePlayGame = true;
    gpg->ShowAchievementUI();
    t.Frames(1);
    EXPECT_NE(t.world.Find("GameServices"), nullptr);
    // Callers that know only the reporter interface must end up in the same list: a second,
    // different id makes two entries.
    AchievementReporter* reporter = gpg;
    reporter->SetAchievemntGame("ach_win_10");
    EXPECT_EQ(eng::LocalGameServices::Achievements().size(), 2u);
}

TEST_F(GooglePlayGameTest, ABoardScoreReachesTheLocalBoardOnlyWithTheServicesInUse) {
    gpg->useGooglePlayGame = false;
    gpg->SendBoardScore(50);
    // A board without a score gives an empty optional rather than 0, which tells "not sent" from
    // "sent as zero".
    EXPECT_EQ(eng::LocalGameServices::BestScore(GooglePlayGame::kBoardId), std::nullopt);
    gpg->useGooglePlayGame = true;
    gpg->SendBoardScore(50);
    EXPECT_EQ(eng::LocalGameServices::BestScore(GooglePlayGame::kBoardId), 50);
}
