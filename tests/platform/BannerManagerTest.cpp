/*
 * Runs the banner manager against a local HTTP server, from the set-up text to the pictures on
 * screen. ServeSetup publishes a text, Load asks for it and collects the answers in answers_, and
 * WaitAnswers runs until enough have come; a test that loads again clears answers_ first.
 * Downloaded media land in documents/banners, while the text is cached as bannerinfo3.txt with its
 * period in the preferences, which decides whether the next load asks the server. The later tests
 * show banners, the agreement and the video overlay, press them through UI scripts and look at
 * screenshots. The set-up parser is also tested alone, without a world or server.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/LocalizeManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/Analytics.h"
#include "engine/host/OpenUrl.h"
#include "engine/host/RewardedVideo.h"
#include "engine/input/Input.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpService.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Templates.h"
#include "engine/script/UiScript.h"
#include "engine/store/Files.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"
#include "platform/BannerManager.h"
#include "platform/BannerSetup.h"
#include "platform/PlatformFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

// $TOBREL_SHOT_DIR keeps the pictures; by default they stay in the temp folder.
std::string ShotPath(const std::string& name) {
    // An empty variable counts as unset.
    if (const char* keep = std::getenv("TOBREL_SHOT_DIR"); keep && *keep) {
        std::filesystem::create_directories(keep);
        return (std::filesystem::path(keep) / name).string();
    }
    // The process id keeps test processes running side by side from overwriting each other's
    // pictures, while the same name gives the same path again within one process, so a test can
    // save a shot and then load it.
    return (std::filesystem::temp_directory_path() / ("tobrel_" + std::to_string(getpid()) + "_" + name)).string();
}

// Line one is the version; after it come groups of type, media address and product id. Type 1 is
// filed in bannerList and type 2 in bannerListCustom. {base} stands for the server's address,
// known only at run time.
constexpr const char* kSevenLines = "1\n1\n{base}/media/summer.png\nnet.tobrel.summer\n2\n{base}/media/lobby.mp4\nnet.tobrel.lobby";

std::string WithBase(std::string text, const std::string& base) {
    // Searches from the start after each replacement, so the base itself must not contain the
    // marker or the loop would not end. The 6 is the marker's length.
    for (size_t at; (at = text.find("{base}")) != std::string::npos;) text.replace(at, 6, base);
    return text;
}

}  // namespace

TEST(BannerSetupTest, GroupsOfThreeByPositionWithOrWithoutCarriageReturns) {
    const std::string lf = WithBase(kSevenLines, "http://h");
    std::string crlf;
    // Turns each line feed into a carriage return and line feed; the second text also gets a line
    // end after its last line, which must not add a banner.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {lf, crlf + "\r\n"}) {
        const BannerSetup s = BannerSetup::Parse(text);
        ASSERT_TRUE(s.accepted);
        EXPECT_FALSE(s.badLine);
        ASSERT_EQ(s.bannerList.size(), 1u);
        ASSERT_EQ(s.bannerListCustom.size(), 1u);
        EXPECT_EQ(s.bannerList[0]->url, "http://h/media/summer.png");
        EXPECT_EQ(s.bannerList[0]->productID, "net.tobrel.summer");
        EXPECT_EQ(s.bannerListCustom[0]->productID, "net.tobrel.lobby");
        EXPECT_EQ(s.withMedia.size(), 2u);
    }
    struct Case {
        const char* text;
        bool accepted, bad;
        size_t filed, media;
    } cases[] = {
        {"2\n1\nhttp://h/a.png\np", false, false, 0, 0},
        {" 1 \r\n1\n\np", true, false, 1, 0},                      // an empty media line keeps the roles
        {"1\n1\nhttp://h/a.png\np\nx\nhttp://h/b.png\nq", true, true, 1, 1},  // a bad type after one banner
        {"1\n\nhttp://h/a.png\np", true, true, 0, 0},              // media before any type line
        {"1\n7\nhttp://h/a.png\np", true, false, 0, 1},            // another type is read, not filed
        {"1\n1\nhttp://h/a.png\n", true, false, 0, 1},             // no product id: never filed
    };
    for (const auto& c : cases) {
        const BannerSetup s = BannerSetup::Parse(c.text);
        EXPECT_EQ(s.accepted, c.accepted) << c.text;
        EXPECT_EQ(s.badLine, c.bad) << c.text;
        EXPECT_EQ(s.bannerList.size(), c.filed) << c.text;
        EXPECT_EQ(s.withMedia.size(), c.media) << c.text;
    }
}

TEST(BannerSetupTest, OnlyPlainMediaNamesWithAllowedExtensions) {
    for (const char* name : {"a.png", "b.jpg", "c.mp4", "d.avi"}) EXPECT_TRUE(BannerSetup::IsAllowedMediaName(name)) << name;
    // The last extension decides, so a.png.exe is refused, and a bare .png has no name before its
    // extension.
    for (const char* name : {"bannerinfo3.txt", "..", "x", ".png", "prefs.sqlite3", "a.gif", "a.png.exe", ""})
        EXPECT_FALSE(BannerSetup::IsAllowedMediaName(name)) << name;
    // Everything up to the last slash is dropped, so a folder step such as ".." in the middle of
    // an address cannot reach the file name.
    EXPECT_EQ(BannerSetup::LastSegment("http://h/a/b.png"), "b.png");
    EXPECT_EQ(BannerSetup::LastSegment("http://h/../x"), "x");
}

// Holds the server, the manager under test and the answers of its loads. The server is a member,
// so it outlives TearDown and goes with the test object.
class BannerManagerTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        TableManager::instance()->LoadGameTable([] {});  // the screens' words
        banners = BannerManager::Open(t.world);
        ASSERT_NE(banners, nullptr);
        // Must be set before the first Load, so that the set-up is asked from the local server.
        banners->url_AND = server.BaseUrl() + "/banner.txt";
    }
    void TearDown() override {
        // Closes the kept-alive connections before the server goes, so it stops at once.
        if (auto* http = eng::HttpService::Of(t.world)) http->SetTransport(std::make_unique<eng::CurlTransport>());
        PlatformFixture::TearDown();
    }
    std::filesystem::path Documents() const { return data.path() / "documents"; }
    // A picture for the banner: the software renderer draws a poster and keeps it as PNG.
    std::string PosterPng() {
        // The sky is stretched over the whole screen by its anchors. Its colour of 0.98 red and
        // 0.2 blue comes to about 250 and 51 out of 255, which the full-screen test looks for.
        nlohmann::json poster = {
            {"name", "Poster"},
            {"components", {{{"type", "UiRoot"}, {"sortOrder", 200}}}},
            {"children",
             {{{"name", "Sky"}, {"components", {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                                 {{"type", "Image"}, {"color", {0.98, 0.55, 0.2, 1}}}}}},
              {{"name", "Sun"}, {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {330, 120}}, {"sizeDelta", {300, 300}}},
                                                 {{"type", "Image"}, {"color", {1, 0.9, 0.3, 1}}}}}},
              {{"name", "Sea"}, {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {0, -260}}, {"sizeDelta", {1280, 200}}},
                                                 {{"type", "Image"}, {"color", {0.15, 0.45, 0.8, 1}}}}}},
              {{"name", "Title"}, {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {-180, 120}}, {"sizeDelta", {800, 120}}},
                                                   {{"type", "Text"}, {"text", "SUMMER CUP"}, {"fontSize", 96}, {"color", {1, 1, 1, 1}}}}}},
              {{"name", "Sub"}, {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {-180, 10}}, {"sizeDelta", {800, 60}}},
                                                 {{"type", "Text"}, {"text", "New fighter Ode joins the tour"}, {"fontSize", 40}, {"color", {1, 1, 1, 1}}}}}}}}};
        eng::GameObject* g = eng::Templates::InstantiateJson(t.world, poster);
        const std::string path = (data.path() / "poster.png").string();
        EXPECT_TRUE(eng::Screenshot::Save(t.world, path));
        // Removed at once, without waiting for a frame: a poster left in the world would show in
        // later screenshots and could pass for the banner.
        t.world.DestroyImmediate(g);
        // Gives an empty string when the picture cannot be read back.
        return eng::ReadWholeFile(path).value_or("");
    }
    void ServeSetup(const std::string& text) { server.Script("/banner.txt", 200, WithBase(text, server.BaseUrl())); }
    void Load() {
        // Keeps every answer in order instead of the last one, so a test can see an answer given
        // twice or a false followed by a true.
        banners->LoadBanner([this](bool ok) { answers_.push_back(ok); });
    }
    bool WaitAnswers(size_t n) {
        // Waits for at least n answers; the tests then compare the whole list, so an extra answer
        // fails them.
        return Answered([&] { return answers_.size() >= n; });
    }
    ::testing::AssertionResult Run(const std::string& lines) {
        eng::UiScript::Result error;
        auto script = eng::UiScript::Parse(lines, &error);
        // A script that does not parse is reported as a failure with the parser's message, before
        // anything is pressed.
        if (!script) return ::testing::AssertionFailure() << error.Message();
        const auto r = script->Run(t.world, eng::UiScript::Headless(t.world));
        if (!r.ok) return ::testing::AssertionFailure() << r.Message();
        return ::testing::AssertionSuccess();
    }

    fakes::LoopbackHttpServer server;
    BannerManager* banners = nullptr;
    std::vector<bool> answers_;
};

TEST_F(BannerManagerTest, RemoteSetupDownloadsIntoTheBannerFolderThenTheCacheServesThePeriod) {
    ServeSetup(kSevenLines);
    server.Script("/media/summer.png", 200, "png-bytes");
    server.Script("/media/lobby.mp4", 200, "mp4-bytes");
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    // A few more frames give a second, unwanted answer the chance to show up.
    t.Frames(3);
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_TRUE(banners->ready);
    EXPECT_EQ(eng::ReadWholeFile(Documents() / "banners" / "summer.png"), "png-bytes");
    EXPECT_EQ(eng::ReadWholeFile(Documents() / "banners" / "lobby.mp4"), "mp4-bytes");
    EXPECT_EQ(eng::ReadWholeFile(Documents() / "bannerinfo3.txt"), WithBase(kSevenLines, server.BaseUrl()));
    EXPECT_EQ(eng::Prefs::Current().GetInt("BannerInfo3"), banners->CurrentPeriod());

    // The same period: from the cache, at once, no request.
    const int requests = static_cast<int>(server.Requests().size());
    answers_.clear();
    Load();
    // No frame has run since Load, so the cached set-up must answer inside the call.
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_EQ(banners->bannerList.at(0)->fileName, "summer.png");
    EXPECT_EQ(static_cast<int>(server.Requests().size()), requests);
}

TEST_F(BannerManagerTest, HostileNamesAreNeverWrittenAndTheCacheStays) {
    // Of the five names only ok.jpg is allowed. The first would land on the cache file's own name,
    // the next two end in "x" and "..", which have no allowed extension, and the fourth has a
    // database extension.
    const std::string setup =
        "1\n1\n{base}/x/bannerinfo3.txt\np1\n1\n{base}/../x\np2\n1\n{base}/a/..\np3\n2\n{base}/prefs.sqlite3\np4\n1\n{base}/ok.jpg\np5";
    ServeSetup(setup);
    server.Script("/ok.jpg", 200, "jpg");
    eng::LogCapture log;
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    EXPECT_EQ(answers_, std::vector<bool>{true});
    // The cached text is still the full set-up, so no download replaced it.
    EXPECT_EQ(eng::ReadWholeFile(Documents() / "bannerinfo3.txt"), WithBase(setup, server.BaseUrl()));
    EXPECT_EQ(server.RequestCount("/x/bannerinfo3.txt") + server.RequestCount("/prefs.sqlite3"), 0);
    std::vector<std::string> files;
    // Walks the whole data folder, not just banners, so a file written anywhere else below it is
    // found too.
    for (const auto& e : std::filesystem::recursive_directory_iterator(data.path()))
        if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), data.path()).string());
    // Directory iteration has no fixed order, so the list is sorted before the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"documents/bannerinfo3.txt", "documents/banners/ok.jpg"}));
    for (const auto& b : banners->bannerList)
        if (b->productID != "p5") {
            // Refused entries stay in the list with an empty file name. p4 is of type 2 and so is
            // not in this list.
            EXPECT_EQ(b->fileName, std::string()) << b->productID;
        }
}

TEST_F(BannerManagerTest, EveryWayASetupFailsAnswersFalseOnce) {
    eng::LogCapture quiet;
    // A rejected version: "1\n" cached, the period stored; later starts answer false from the cache.
    ServeSetup("2\n1\n{base}/a.png\np");
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    // The cache holds an accepted version with no groups behind it, so the next load finds no
    // banner and answers false without asking the server.
    EXPECT_EQ(eng::ReadWholeFile(Documents() / "bannerinfo3.txt"), "1\n");
    answers_.clear();
    Load();
    EXPECT_EQ(answers_, std::vector<bool>{false});

    // No media lines: answered, not ready, and asked again next start.
    eng::Prefs::Current().SetInt("BannerInfo3", 0);
    // The stored period was set to 0 just above, so this load goes to the server and not to the
    // cache.
    ServeSetup("1\n1\n\np");
    answers_.clear();
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    t.Frames(5);
    EXPECT_EQ(answers_, std::vector<bool>{false});
    // The period is still 0, which is what makes the next start ask again.
    EXPECT_EQ(eng::Prefs::Current().GetInt("BannerInfo3"), 0);

    // A bad cached line answers once.
    ASSERT_TRUE(eng::WriteWholeFile(Documents() / "bannerinfo3.txt", "1\n1\nhttp://h/a.png\np\nnot-a-type"));
    // Storing the current period makes Load read the text just written instead of asking the
    // server.
    eng::Prefs::Current().SetInt("BannerInfo3", banners->CurrentPeriod());
    answers_.clear();
    Load();
    EXPECT_EQ(answers_, std::vector<bool>{false});

    // An error status is no set-up: nothing cached, nothing stored.
    eng::Prefs::Current().SetInt("BannerInfo3", 0);
    // The body is a valid version line, so it is the status alone that turns this answer down.
    server.Script("/banner.txt", 404, "1\n");
    answers_.clear();
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    EXPECT_EQ(answers_, std::vector<bool>{false});
    EXPECT_EQ(eng::Prefs::Current().GetInt("BannerInfo3"), 0);
}

TEST_F(BannerManagerTest, BadTypeLineAnswersFalseThenTrueWhenTheDownloadsEnd) {
    ServeSetup("1\n1\n{base}/a.png\np\nnope\n{base}/b.png\nq");
    server.Script("/a.png", 200, "a");
    Load();
    ASSERT_TRUE(WaitAnswers(2));
    // The false comes from the bad type line and the true from the end of a.png's download; the
    // banner read before the bad line is kept.
    EXPECT_EQ(answers_, (std::vector<bool>{false, true}));
    EXPECT_EQ(banners->bannerList.size(), 1u);
}

TEST_F(BannerManagerTest, FullBannerEndsOnceWhicheverWayItEnds) {
    int closed = 0;
    banners->ShowFullBanner([&] { ++closed; });  // not ready
    // With nothing loaded the callback runs inside the call, so whoever waits for the banner to
    // close can go on.
    EXPECT_EQ(closed, 1);

    // A failed download: the callback at once, and the close button gone with it.
    ServeSetup("1\n1\n{base}/gone.png\np");
    server.Script("/gone.png", 404, "");
    eng::LogCapture quiet;
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    banners->ShowFullBanner([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(t.world.Find("BannerManager/ButtonClose"), nullptr);
    // With the close button gone the back key has nothing to close, and the count stays at 2.
    eng::Input::PressBack();
    EXPECT_EQ(closed, 2);

    // A picture of another kind: only the close button; the back key goes on, once.
    eng::Prefs::Current().SetInt("BannerInfo3", 0);
    // The name ends in .mp3, which is not allowed, so nothing is downloaded but the banner is
    // still filed. The test then gives it a .gif file by hand, a kind that no set-up could bring
    // in.
    ServeSetup("1\n1\n{base}/anim.gif.mp3\np");
    answers_.clear();
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    ASSERT_TRUE(eng::WriteWholeFile(Documents() / "banners" / "odd.gif", "gif"));
    banners->bannerList[0]->fileName = "odd.gif";
    banners->ShowFullBanner([&] { ++closed; });
    // Still 2: the banner stays open behind its close button until the player leaves it.
    EXPECT_EQ(closed, 2);
    EXPECT_NE(t.world.Find("BannerManager/ButtonClose"), nullptr);
    eng::Input::PressBack();
    eng::Input::PressBack();
    // Two back presses add one to the count, because the first removes the button and ends the
    // banner.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(t.world.Find("BannerManager/ButtonClose"), nullptr);
}

TEST_F(BannerManagerTest, AgreementIsAskedAndRemembered) {
    int agreed = 0;
    banners->ShowAgreement([&] { ++agreed; });
    t.Frames(1);
    // The two links are pressed before Agree, since agreeing hides the panel; the addresses opened
    // are then checked in that order.
    EXPECT_TRUE(Run("expect BannerManager/Agreement/Agree text Agree and play\n"
                    "shot " + ShotPath("agreement.png") + "\n"
                    "press BannerManager/Agreement/ViewTerms\n"
                    "press BannerManager/Agreement/ViewPrivacy\n"
                    "press BannerManager/Agreement/Agree\n"
                    "expect BannerManager/Agreement inactive\n"));
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(eng::Prefs::Current().GetInt("AgreementCheck"), 1);
    ASSERT_EQ(eng::OpenUrl::Opened().size(), 2u);
    EXPECT_TRUE(eng::OpenUrl::Opened()[0].find("/terms/") != std::string::npos);
    EXPECT_TRUE(eng::OpenUrl::Opened()[1].find("/privacy/") != std::string::npos);
    const auto shot = eng::PixelImage::Load(ShotPath("agreement.png"));
    ASSERT_TRUE(shot);
    // More than ten colours means that the panel and its text were really drawn, not a blank
    // screen.
    EXPECT_GT(shot->DistinctColours(), 10);
}

// At a first start the agreement shows before the game screen gives the texts their words: it
// takes the desktop's language itself, English when the game has none of it.
TEST_F(BannerManagerTest, AgreementSpeaksTheDesktopsLanguageBeforeTheGameScreen) {
    const char* kept = std::getenv("LC_ALL");
    // Copied into a string because setenv may make the pointer from getenv invalid.
    const std::string before = kept ? kept : "";
    struct Case {
        const char* locale;
        const char* agree;
    };
    for (const Case& c : {Case{"fr_FR.UTF-8", "Accepter et jouer"}, Case{"xx_XX.UTF-8", "Agree and play"}}) {
        setenv("LC_ALL", c.locale, 1);
        // Clears the language chosen so far; otherwise the second pass could keep the French of
        // the first and never reach the English fallback.
        LocalizeManager::instance()->ChangeLanguage(LanguageType::NONE);
        banners->ShowAgreement([] {});
        t.Frames(1);
        EXPECT_TRUE(Run(std::string("expect BannerManager/Agreement/Agree text ") + c.agree + "\n")) << c.locale;
    }
    // The environment belongs to the whole process, so later tests need it back. A variable that
    // was not set is removed, not left empty.
    if (kept) setenv("LC_ALL", before.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST_F(BannerManagerTest, PictureBannerShowsFullScreenAndItsPressOpensTheStore) {
    const std::string png = PosterPng();
    ASSERT_FALSE(png.empty());
    // The product id has a space on purpose: the store address must carry it as %20, while the
    // analytics event keeps the id as written.
    ServeSetup("1\n1\n{base}/media/summer.png\nnet.tobrel.summer cup");
    // The picture is captured by value, so the handler has its own copy whenever the server calls
    // it.
    server.Script("/media/summer.png", [png](const fakes::LoopbackHttpServer::Request&) {
        return fakes::LoopbackHttpServer::Answer{200, png, "image/png"};
    });
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    int closed = 0;
    banners->ShowFullBanner([&] { ++closed; });
    t.Frames(1);
    // One press on the picture does both things: it opens the store and closes the banner, which
    // runs the callback once.
    EXPECT_TRUE(Run("expect BannerManager/BannerImageFull active\n"
                    "expect BannerManager/ButtonClose active\n"
                    "shot " + ShotPath("full_banner.png") + "\n"
                    "press BannerManager/BannerImageFull\n"
                    "expect BannerManager/ButtonClose inactive\n"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(eng::OpenUrl::Opened(),
              std::vector<std::string>{"https://store.tobrel.net/app/details?id=net.tobrel.summer%20cup"});
    ASSERT_FALSE(eng::Analytics::Sent().empty());
    EXPECT_EQ(eng::Analytics::Sent().back().name, "clickBanner");
    EXPECT_EQ(eng::Analytics::Sent().back().values.at("url"), "net.tobrel.summer cup");
    const auto shot = eng::PixelImage::Load(ShotPath("full_banner.png"));
    ASSERT_TRUE(shot);
    // The poster's orange fills the screen behind its title.
    const eng::Rgba corner = shot->At(20, shot->height() / 2);
    EXPECT_GT(corner.r, 200);
    EXPECT_LT(corner.b, 100);
}

TEST_F(BannerManagerTest, LobbyVideoBannerShowsItsFirstPictureOrTurnsOff) {
    const std::string png = PosterPng();
    ServeSetup("1\n2\n{base}/lobby.mp4\nnet.tobrel.lobby");
    server.Script("/lobby.mp4", [png](const fakes::LoopbackHttpServer::Request&) {
        // Not a real video: a PNG set between a few filler bytes. The banner has to find the
        // picture inside the file.
        return fakes::LoopbackHttpServer::Answer{200, "ftypmp42...." + png + "moov", "video/mp4"};
    });
    Load();
    ASSERT_TRUE(WaitAnswers(1));
    banners->ShowVideoBanner(true);
    t.Frames(1);
    EXPECT_NE(t.world.Find("BannerManager/BannerVideoCustom"), nullptr);
    // A NoPicture child would mean that no picture was found in the file.
    EXPECT_EQ(t.world.Find("BannerManager/BannerVideoCustom/NoPicture"), nullptr);
    ASSERT_TRUE(Run("press BannerManager/BannerVideoCustom\n"));
    EXPECT_EQ(eng::OpenUrl::Opened().size(), 1u);
    banners->ShowVideoBanner(false);
    EXPECT_EQ(t.world.Find("BannerManager/BannerVideoCustom"), nullptr);
    // Its file gone: the lobby banner is off for the rest of the run.
    std::filesystem::remove(Documents() / "banners" / "lobby.mp4");
    // No new load is made, so the missing file is noticed when the banner is shown.
    banners->ShowVideoBanner(true);
    EXPECT_TRUE(banners->videoFailed);
    // Asked again after the failure, the manager leaves the lobby without a banner.
    banners->ShowVideoBanner(true);
    EXPECT_EQ(t.world.Find("BannerManager/BannerVideoCustom"), nullptr);
}

TEST_F(BannerManagerTest, ApiLevelOnlyFromAnAndroidDescription) {
    EXPECT_EQ(BannerManager::ApiLevelOf("Android OS 9 / API-28 (PPR1/123)"), 28);
    EXPECT_EQ(BannerManager::ApiLevelOf("Android OS 4.4 / API-19 (KOT49H)"), 19);
    // A number after a dash is not enough: the 18 in this kernel version must not be taken for an
    // API level.
    EXPECT_EQ(BannerManager::ApiLevelOf("Linux 6.1.0-18-amd64"), std::nullopt);
    EXPECT_FALSE(banners->videoFailed);
}

TEST_F(BannerManagerTest, VideoOverlayPicture) {
    eng::RewardedVideo::UseOverlay(true);
    // Starts as Failed, so Skipped can only come from the press on the Skip button.
    eng::VideoAnswer answer = eng::VideoAnswer::Failed;
    eng::RewardedVideo::Show(t.world, [&](eng::VideoAnswer a) { answer = a; });
    // Lets the overlay run for 90 frames so that the shot shows it in progress; it must still be
    // open for Skip to be pressed.
    t.Frames(90);
    EXPECT_TRUE(Run("shot " + ShotPath("video_overlay.png") + "\n"
                    "press RewardedVideo/Skip\n"));
    EXPECT_EQ(answer, eng::VideoAnswer::Skipped);
    // The overlay is a static setting and would otherwise stay on for later tests.
    eng::RewardedVideo::UseOverlay(false);
    const auto shot = eng::PixelImage::Load(ShotPath("video_overlay.png"));
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->DistinctColours(), 5);
}
