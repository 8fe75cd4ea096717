/*
 * Whole starts of the game run against a loopback HTTP server: a scripted sheet is fetched,
 * parsed, applied to GameConfig and cached in a store that outlives each world. Most tests go
 * through Start(), which builds a world, points the loader at the server, runs the downloader and
 * returns the resulting values. Between starts a test changes the reply, the address or the clock,
 * so a later start shows what the cache contributes. The last tests call the hour, parsing and
 * address functions directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/config/GameConfig.h"
#include "data/config/GameConfigDownloader.h"
#include "data/config/GoogleSheetLoader.h"
#include "engine/net/HttpService.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"
#include "support/FakeHttpTransport.h"
#include "support/LoopbackHttpServer.h"
#include "support/NetworkSteps.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kSheetPath = "/spreadsheets/d/doc/export";
// Good and useless rows are mixed on purpose: 99.7 is cut to 99 and 4.9 to 4, a UseGifShare of 2
// reads as false, SomethingNew is no known name, and "lots" is no number, so the world tour score
// keeps its set-up value of 15. The first column is filled in each row because an empty first cell
// would end the sheet.
constexpr const char* kGoodSheet =
    "Comment,Config,Value\r\n"
    "a,RankScore_Mode_Battle,33\r\n"
    "b,RankScore_Mode_TagMatch9VS9,99.7\r\n"
    "c,MaxRankPage,4.9\r\n"
    "d,UseGifShare,2\r\n"
    "e,SomethingNew,5\r\n"
    "f,RankScore_Mode_WorldTour,lots\r\n";

// What the sheet can change, as one start of the game sees it.
struct Seen {
    int battle, worldTour, tag9, pages;
    bool gif;
    bool operator==(const Seen&) const = default;
};

// Reads through the getters the game uses; the 9 selects the nine-a-side tag match entry. Start()
// calls this while its world still exists.
Seen Read() {
    const GameConfig& c = *GameConfig::instance();
    return {c.GetRankScore(GameMode::Mode_Battle, 1), c.GetRankScore(GameMode::Mode_WorldTour, 1),
            c.GetRankScore(GameMode::Mode_TagMatch, 9), c.RankingMaxPage(), c.IsUseGifShare()};
}

// 2026-12-26 10:00 UTC, plus the given minutes.
double At(int minutes) { return 1798279200.0 + 60.0 * minutes; }

struct GameConfigDownloaderTest : ::testing::Test {
    fakes::LoopbackHttpServer server;
    eng::MemoryPrefsStore store;  // kept across starts, as the device keeps it
    // A test may point this at another address; the next Start() hands it to the loader.
    std::string base = server.BaseUrl();
    std::function<void(TestWorld&)> arrange;  // a test's own set-up of each start's world

    // One start of the game at a time on the clock: the downloader runs and its reply, if one
    // was asked for, is awaited.
    Seen Start(double unixSeconds, bool expectFetch = true) {
        TestWorld t;
        // Declared after the world, so the scope ends before the world does, while the store
        // itself lives on in the fixture for the next start.
        eng::Prefs::Scope kept(store);
        t.clock->SetUnix(unixSeconds);
        GoogleSheetLoader& loader = *GoogleSheetLoader::instance();
        loader.baseAddress = base;
        loader.DocName = "doc";
        loader.SheetName = "";
        // Runs after the loader is set up and before the download begins, so a test can use
        // ExportAddress() and still replace the transport in time.
        if (arrange) arrange(t);
        const int before = store.GetInt(GameConfigDownloader::kTimeKey);
        GameConfigDownloader::instance()->StartLoadGameConfig();
        const int hour = GameConfigDownloader::ConfigHour(*t.clock);
        // The stored hour reaching the current one is the sign that the reply was dealt with.
        // Failing fetches are awaited here too, so the hour must be stored after a bad reply as
        // well as after a good one.
        if (expectFetch)
            EXPECT_TRUE(StepUntilAnswered(t, [&] { return store.GetInt(GameConfigDownloader::kTimeKey) == hour; }));
        else {
            StepUntilAnswered(t, [] { return false; }, 20);  // room for a request that should not be
            EXPECT_EQ(store.GetInt(GameConfigDownloader::kTimeKey), before);
        }
        return Read();
    }
};

const Seen kSetUp{10, 15, 45, 2, true};           // content/config/GameConfig.json
const Seen kFromGoodSheet{33, 15, 99, 4, false};  // kGoodSheet over the set-up values

}  // namespace

TEST_F(GameConfigDownloaderTest, GoodSheetIsAppliedAndCached) {
    server.Script(kSheetPath, 200, kGoodSheet);
    EXPECT_EQ(Start(At(0)), kFromGoodSheet);
    // The cache holds the sheet's text as received, CRLF line ends and ignored rows included, not
    // the parsed values.
    EXPECT_EQ(store.GetString(GameConfigDownloader::kTextKey), kGoodSheet);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].params.at("format"), "csv");
    // Start() leaves SheetName empty, and then no gid is sent.
    EXPECT_EQ(requests[0].params.count("gid"), 0u);
}

TEST_F(GameConfigDownloaderTest, BadFetchesKeepThePreviousValuesAndCache) {
    using Fault = fakes::FakeHttpTransport::Fault;
    // breakIt spoils only the second start of a case, by changing the reply, the address or the
    // transport.
    struct Case {
        const char* name;
        std::function<void(GameConfigDownloaderTest&)> breakIt;
    };
    // The garbage text is given a length because it contains a zero byte, where a plain C string
    // would end. The 302 and 304 replies carry a readable sheet, so applying their bodies by
    // mistake would show as 7 pages instead of 4.
    const Case cases[] = {
        {"garbage", [](auto& f) { f.server.Script(kSheetPath, 200, std::string("\x89PNG\0\xff,\"\n<html>", 13)); }},
        {"html page", [](auto& f) { f.server.Script(kSheetPath, 200, "<html>\n<body>Sign in</body>\n</html>"); }},
        {"empty reply", [](auto& f) { f.server.Script(kSheetPath, 200, ""); }},
        {"server error", [](auto& f) { f.server.Script(kSheetPath, 500, kGoodSheet); }},
        {"moved, no address", [](auto& f) { f.server.Script(kSheetPath, 302, "Config,Value\nMaxRankPage,7\n"); }},
        {"not modified", [](auto& f) { f.server.Script(kSheetPath, 304, "Config,Value\nMaxRankPage,7\n"); }},
        {"refused", [](auto& f) { f.base = "http://127.0.0.1:" + std::to_string(fakes::LoopbackHttpServer::RefusingPort()); }},
        {"no headers", [](auto& f) {
             // Each start builds a new world, so the fake transport has to be put in from here and
             // not once for the test.
             f.arrange = [](TestWorld& t) {
                 auto fake = std::make_unique<fakes::FakeHttpTransport>();
                 fake->Fail(GoogleSheetLoader::instance()->ExportAddress(), Fault::EmptyReply);
                 eng::HttpService::Of(t.world)->SetTransport(std::move(fake));
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the case before. "refused", for one, leaves base on a dead port, from which the
        // good first start of the next case could not fetch.
        store.DeleteAll();
        base = server.BaseUrl();
        arrange = nullptr;
        server.Script(kSheetPath, 200, kGoodSheet);
        ASSERT_EQ(Start(At(0)), kFromGoodSheet);

        c.breakIt(*this);
        // Capturing begins after the good start, so the message checked below can only come from
        // the broken one.
        eng::LogCapture log;
        // Sixty minutes later is the next clock hour, so a new fetch is due even though a text is
        // cached.
        EXPECT_EQ(Start(At(60)), kFromGoodSheet);
        EXPECT_EQ(store.GetString(GameConfigDownloader::kTextKey), kGoodSheet);
        EXPECT_TRUE(log.Contains("keeping the cached one"));
    }
}

TEST_F(GameConfigDownloaderTest, FailedFirstFetchRunsOnTheSetUpValues) {
    base = "http://127.0.0.1:" + std::to_string(fakes::LoopbackHttpServer::RefusingPort());
    eng::LogCapture log;
    // With no earlier start there is no cached text to fall back on, so the values from the
    // content file stand.
    EXPECT_EQ(Start(At(0)), kSetUp);
    EXPECT_TRUE(log.Contains("Error downloading: "));
    EXPECT_EQ(store.GetString(GameConfigDownloader::kTextKey), "");
}

TEST_F(GameConfigDownloaderTest, FetchesOncePerClockHour) {
    server.Script(kSheetPath, 200, kGoodSheet);
    EXPECT_EQ(Start(At(0)), kFromGoodSheet);
    EXPECT_EQ(Start(At(59), false), kFromGoodSheet);  // the cached text, no request
    EXPECT_EQ(server.RequestCount(kSheetPath), 1);

    server.Script(kSheetPath, 200, "Config,Value\nMaxRankPage,7\n");
    EXPECT_EQ(Start(At(60)).pages, 7);
    EXPECT_EQ(server.RequestCount(kSheetPath), 2);
    // Minute 119 is still in the hour that began at minute 60, so the cached text supplies the 7.
    EXPECT_EQ(Start(At(119), false).pages, 7);

    server.Script(kSheetPath, 200, "Config,Value\nMaxRankPage,3\n");
    EXPECT_EQ(Start(At(30)).pages, 3);  // the clock set back an hour: another hour, so a fetch
    EXPECT_EQ(server.RequestCount(kSheetPath), 3);
}

TEST_F(GameConfigDownloaderTest, ConfigHourCountsWholeHoursFromTheGameEpoch) {
    eng::FakeWallClock clock(At(0));
    const int hour = GameConfigDownloader::ConfigHour(clock);
    EXPECT_EQ(hour, static_cast<int>((At(0) - eng::kGameEpochCalendarSeconds) / 3600));
    clock.SetUtcOffset(9 * 3600);  // the same offset at both ends: the same hour
    EXPECT_EQ(GameConfigDownloader::ConfigHour(clock), hour);
    // This is 10:59:59, the last second of the hour; the next second, At(60), must count one more.
    clock.SetUnix(At(59) + 59);
    EXPECT_EQ(GameConfigDownloader::ConfigHour(clock), hour);
    clock.SetUnix(At(60));
    EXPECT_EQ(GameConfigDownloader::ConfigHour(clock), hour + 1);
}

TEST_F(GameConfigDownloaderTest, ValuesAreParsedStrictlyAndClampedBeforeConversion) {
    eng::LogCapture log;
    TestWorld t;
    GameConfigDownloader& d = *GameConfigDownloader::instance();
    GameConfig& c = *GameConfig::instance();
    struct Case { const char* value; bool applied; int score; };
    // Fractions are cut and scores held within 0 to 100000, so "1.9" gives 1 and "1e9" gives
    // 100000. The limits must be applied while the value is still a double, since converting one
    // like -1e300 to int is undefined. "1e400" is too large even for a double and is refused.
    const Case cases[] = {
        {"12", true, 12},       {" 7 ", true, 7},      {"+8", true, 8},       {"1.9", true, 1},
        {"-5", true, 0},        {"1e9", true, 100000}, {"-1e300", true, 0},   {"nan", false, 0},
        {"inf", false, 0},      {"-inf", false, 0},    {"1e400", false, 0},   {"0x10", false, 0},
        {"", false, 0},         {"12abc", false, 0},   {"1,5", false, 0},     {"+-3", false, 0},
    };
    for (const Case& k : cases) {
        // No accepted text can give -1, as negatives become 0, so finding it afterwards proves
        // that a refused text wrote nothing.
        c.SetRankScore(GameMode::Mode_Battle, 0, -1);
        EXPECT_EQ(d.CheckConfig("RankScore_Mode_Battle", k.value), k.applied) << k.value;
        EXPECT_EQ(c.GetRankScore(GameMode::Mode_Battle, 0), k.applied ? k.score : -1) << k.value;
    }
    // Names are matched with their case.
    EXPECT_FALSE(d.CheckConfig("rankscore_mode_battle", "5"));
    EXPECT_TRUE(d.CheckConfig("MaxRankPage", "0"));
    // Zero is accepted as a number but raised to the lowest page count, 1.
    EXPECT_EQ(c.RankingMaxPage(), 1);
    EXPECT_TRUE(d.CheckConfig("UseGifShare", "1.0"));
    EXPECT_TRUE(c.IsUseGifShare());
    EXPECT_FALSE(d.CheckConfig("UseGifShare", "yes"));
    EXPECT_TRUE(c.IsUseGifShare());
}

TEST_F(GameConfigDownloaderTest, SheetRowsFollowTheTableReadersRules) {
    // No text gives no result at all, while a sheet with just its header gives a result with no
    // rows; callers can tell the two apart.
    EXPECT_FALSE(GameConfigDownloader::ParseData(std::nullopt).has_value());
    EXPECT_TRUE(GameConfigDownloader::ParseData("Config,Value")->empty());
    const auto rows = GameConfigDownloader::ParseData(
        "Note,Config,Value\n"
        "x,\"MaxRankPage\",\"5\"\n"
        ",UseGifShare,0\n"  // an empty first cell ends the sheet
        "y,RankScore_Mode_Battle,1\n");
    ASSERT_TRUE(rows.has_value());
    // The row starting with an empty cell is dropped and the valid row after it is never reached,
    // which leaves one of three.
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->at(0).at("Config"), "MaxRankPage");
    EXPECT_EQ(rows->at(0).at("Value"), "5");

    TestWorld t;
    GoogleSheetLoader& loader = *GoogleSheetLoader::instance();
    loader.baseAddress = "https://sheets.example";
    loader.DocName = "d1";
    loader.SheetName = "";
    EXPECT_EQ(loader.ExportAddress(), "https://sheets.example/spreadsheets/d/d1/export?format=csv");
    loader.SheetName = "42";
    EXPECT_EQ(loader.ExportAddress(), "https://sheets.example/spreadsheets/d/d1/export?format=csv&gid=42");
}
