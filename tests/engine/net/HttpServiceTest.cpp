/*
 * Runs HTTP requests through the world's HttpService and checks how each one ends: with a success,
 * an HTTP error that keeps its status and body, or a network error with no usable reply. Some
 * tests talk to small servers on real sockets, the others swap in a fake transport with scripted
 * replies and faults. Frames drive the service, so a test sends, steps the world until the request
 * is done, then reads the request handle. The timeout follows a separate clock, which FakeClock
 * replaces so that twenty seconds pass without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "engine/scene/GameObject.h"
#include "support/FakeHttpTransport.h"
#include "support/KeepAliveServer.h"
#include "support/LoopbackHttpServer.h"
#include "support/NetworkSteps.h"
#include "support/RawReplyServer.h"
#include "support/TestWorld.h"

namespace {

// 1200 frames, twenty seconds' worth at 60 frames a second. It is used to run far more frames than
// a request needs, not as the service's own limit.
constexpr int kTimeoutFrames = 20 * 60;

// Adds nothing to Component; it is there because a coroutine has to be started on one.
struct Owner : eng::Component {};

// The service's clock, moved by the test only.
struct FakeClock {
    double now = 1000.0;
    explicit FakeClock(TestWorld& t) {
        // The lambda keeps this object's address, so the clock must stay where it was built for as
        // long as the service may read it; a copy would move its own time and not the service's.
        eng::HttpService::Of(t.world)->SetClock([this] { return now; });
    }
    // Time passes, and a frame notices it.
    void Pass(TestWorld& t, double seconds) {
        // The time moves before the frame runs, so that very frame already sees the new time and
        // can end a request.
        now += seconds;
        t.Frames(1);
    }
};

// The request is taken by value so that the coroutine keeps its own handle across the wait. The
// string is a reference and must outlive the coroutine.
eng::Task PostAndRead(eng::HttpRequest request, std::string& seen) {
    co_await request;
    // A failure is written with a prefix, so the string is filled either way and a test waiting
    // for it to become non-empty stops and shows the error.
    seen = request.error().empty() ? request.text() : "error: " + request.error();
}

// Call this before sending, so that the request goes to the fake. The reference is taken before
// the move because the service owns the fake from then on, and it is good only while the service
// keeps that transport.
fakes::FakeHttpTransport& UseFake(TestWorld& t) {
    auto fake = std::make_unique<fakes::FakeHttpTransport>();
    fakes::FakeHttpTransport& ref = *fake;
    eng::HttpService::Of(t.world)->SetTransport(std::move(fake));
    return ref;
}

}  // namespace

TEST(HttpServiceTest, PostSendsOrderedFormAndAwaitingTaskReadsReply) {
    fakes::LoopbackHttpServer server;
    server.Script("/rank", [](const fakes::LoopbackHttpServer::Request& r) {
        // Answers with the fields as the server parsed them, so the reply proves the decoded
        // values ("kim lee") while the recorded body further down proves the encoded ones
        // ("kim%20lee").
        return fakes::LoopbackHttpServer::Answer{200, r.method + " " + r.params.at("nick") + "&" + r.params.at("a")};
    });
    TestWorld t;
    auto* owner = t.world.CreateObject("O")->AddComponent<Owner>();
    std::string seen;
    owner->StartCoroutine(PostAndRead(
        eng::HttpRequest::Post(server.BaseUrl() + "/rank", eng::HttpForm().AddField("nick", "kim lee").AddField("a", "1")),
        seen));
    ASSERT_TRUE(StepUntilAnswered(t, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, "POST kim lee&1");
    EXPECT_EQ(server.Requests().at(0).body, "nick=kim%20lee&a=1");
}

TEST(HttpServiceTest, EmptyFormIsStillAPostAndGetReadsBytes) {
    fakes::LoopbackHttpServer server;
    // The length is given because a plain C string would end at the zero byte and lose the "b".
    server.Script("/sheet", 200, std::string("a\0b", 3));
    TestWorld t;
    auto post = eng::HttpRequest::Post(server.BaseUrl() + "/sheet", eng::HttpForm());
    auto get = eng::HttpRequest::Get(server.BaseUrl() + "/sheet");
    ASSERT_TRUE(StepUntilAnswered(t, [&] { return post.IsDone() && get.IsDone(); }));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    int posts = 0;
    // Adds 1 for a POST with an empty body. Both requests are under way together, so the loop
    // counts matches and does not rely on which one arrived first.
    for (const auto& r : requests) posts += r.method == "POST" && r.body.empty() ? 1 : 0;
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(get.status(), 200);
    ASSERT_EQ(get.bytes().size(), 3u);
    EXPECT_EQ(get.bytes()[1], 0);
    EXPECT_TRUE(get.error().empty());
}

TEST(HttpServiceTest, ErrorStatusIsAnHttpErrorWithText) {
    fakes::LoopbackHttpServer server;
    TestWorld t;
    // No script is set for this path, and the server answers 404 by itself.
    auto request = eng::HttpRequest::Get(server.BaseUrl() + "/missing");
    ASSERT_TRUE(StepUntilAnswered(t, [&] { return request.IsDone(); }));
    EXPECT_FALSE(request.isNetworkError());
    EXPECT_TRUE(request.isHttpError());
    EXPECT_EQ(request.status(), 404);
    EXPECT_FALSE(request.error().empty());
}

TEST(HttpServiceTest, OnlyA2xxStatusIsASuccessAndEveryStatusKeepsItsBody) {
    struct Case {
        long status;
        bool success;
    };
    // The rows sit on both edges of the range: 199 and 300 must fail where 200 and 299 succeed.
    const Case cases[] = {{200, true},  {204, true},  {299, true},  {100, false}, {199, false},
                          {300, false}, {302, false}, {304, false}, {404, false}, {503, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        TestWorld t;
        fakes::FakeHttpTransport& fake = UseFake(t);
        fake.Reply("http://x/s", c.status, "body");
        auto request = eng::HttpRequest::Get("http://x/s");
        ASSERT_TRUE(StepUntilAnswered(t, [&] { return request.IsDone(); }));
        EXPECT_EQ(request.error().empty(), c.success);
        EXPECT_EQ(request.isHttpError(), !c.success);
        EXPECT_FALSE(request.isNetworkError());
        EXPECT_EQ(request.status(), c.status);
        EXPECT_EQ(request.text(), "body") << "protocols that answer in the body can still read it";
    }
}

// A redirect with no address to follow ends as the redirect itself: an error, not the page.
TEST(HttpServiceTest, RedirectWithoutAnAddressIsAnHttpError) {
    fakes::LoopbackHttpServer server;
    server.Script("/moved", 302, "not the page");
    TestWorld t;
    auto request = eng::HttpRequest::Get(server.BaseUrl() + "/moved");
    ASSERT_TRUE(StepUntilAnswered(t, [&] { return request.IsDone(); }));
    EXPECT_EQ(request.status(), 302);
    EXPECT_TRUE(request.isHttpError());
    EXPECT_EQ(request.error(), "HTTP/1.1 302");
}

TEST(HttpServiceTest, RefusedConnectionEndsOnceAsNetworkError) {
    TestWorld t;
    auto request = eng::HttpRequest::Post(
        "http://127.0.0.1:" + std::to_string(fakes::LoopbackHttpServer::RefusingPort()) + "/x", eng::HttpForm());
    int calls = 0;
    request.OnDone([&](const eng::HttpRequest&) { ++calls; });
    ASSERT_TRUE(StepUntilAnswered(t, [&] { return request.IsDone(); }));
    // Runs 1210 more frames after the end, so that a second report of the same failure would show
    // up in the count.
    t.Frames(kTimeoutFrames + 10);
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_FALSE(request.error().empty());
    EXPECT_EQ(calls, 1);
}

TEST(HttpServiceTest, EmptyOrGarbledReplyFromARealSocketIsANetworkError) {
    // One reply has no bytes at all, the other has bytes but no HTTP status line. Neither may pass
    // for an HTTP error or leave text to read.
    for (const char* reply : {"", "\x16\x03\x01 not http at all\r\n\r\n"}) {
        fakes::RawReplyServer server(reply);
        TestWorld t;
        auto request = eng::HttpRequest::Post(server.BaseUrl() + "/sheet", eng::HttpForm());
        ASSERT_TRUE(StepUntilAnswered(t, [&] { return request.IsDone(); }));
        EXPECT_TRUE(request.isNetworkError()) << request.status();
        EXPECT_FALSE(request.error().empty());
        EXPECT_EQ(request.text(), "");
    }
}

// A server that keeps connections open, then reads a POST and closes without a word: the POST
// must reach it once, whatever connections earlier requests left open.
TEST(HttpServiceTest, APostTheServerReadAndDroppedReachedItOnce) {
    fakes::KeepAliveServer server;
    server.Script("sheet", "1");
    server.Drop("endgame");
    TestWorld t;
    std::vector<eng::HttpRequest> warm;
    // These finish before the first POST is sent, so open connections may be lying idle for it to
    // pick up.
    for (int i = 0; i < 3; ++i) warm.push_back(eng::HttpRequest::Get(server.BaseUrl() + "sheet"));
    ASSERT_TRUE(StepUntilAnswered(t, [&] {
        return std::all_of(warm.begin(), warm.end(), [](const eng::HttpRequest& r) { return r.IsDone(); });
    }));
    for (const eng::HttpRequest& r : warm) ASSERT_EQ(r.text(), "1");
    // Arrivals adds up over the rounds, so it must read 1 and then 2. A POST quietly sent again
    // after the dropped connection would already make it 2 in the first round.
    for (int round = 1; round <= 2; ++round) {
        auto post = eng::HttpRequest::Post(server.BaseUrl() + "endgame", eng::HttpForm().AddField("userID", "u"));
        ASSERT_TRUE(StepUntilAnswered(t, [&] { return post.IsDone(); }));
        EXPECT_TRUE(post.isNetworkError());
        EXPECT_EQ(server.Arrivals("endgame"), round);
    }
    // GETs may still share a connection; the POSTs each opened their own.
    EXPECT_EQ(server.Arrivals("sheet"), 3);
}

TEST(HttpServiceTest, ServerThatNeverAnswersTimesOutAfterTwentySeconds) {
    fakes::LoopbackHttpServer server;
    server.Hang("/slow");
    TestWorld t;
    FakeClock clock(t);
    auto request = eng::HttpRequest::Get(server.BaseUrl() + "/slow");
    int calls = 0;
    request.OnDone([&](const eng::HttpRequest&) { ++calls; });
    // Stops 0.05 seconds short of the limit, where the request must still be open; the next 0.1
    // takes it 0.05 past.
    clock.Pass(t, eng::HttpService::kTimeoutSeconds - 0.05);
    EXPECT_FALSE(request.IsDone());
    clock.Pass(t, 0.1);
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_EQ(request.error(), "Request timeout");
    t.Frames(10);
    EXPECT_EQ(calls, 1);
    // A request that timed out must also leave the service's pending list, not just be marked as
    // done.
    EXPECT_EQ(eng::HttpService::Of(t.world)->pendingCount(), 0u);
}

TEST(HttpServiceTest, EveryTransportFaultEndsExactlyOnceAsNetworkError) {
    using Fault = fakes::FakeHttpTransport::Fault;
    for (Fault fault : {Fault::EmptyReply, Fault::Garbage, Fault::NoAnswer, Fault::Refused}) {
        TestWorld t;
        fakes::FakeHttpTransport& fake = UseFake(t);
        FakeClock clock(t);
        fake.Fail("http://x/", fault);
        auto request = eng::HttpRequest::Get("http://x/");
        int calls = 0;
        request.OnDone([&](const eng::HttpRequest&) { ++calls; });
        // Lets the faults that do answer end with their own error text before the clock jumps past
        // the limit. The jump and the 60 frames after it then show that a finished request is not
        // ended again by the timeout.
        t.Frames(2);
        clock.Pass(t, eng::HttpService::kTimeoutSeconds + 1);
        t.Frames(60);
        EXPECT_TRUE(request.isNetworkError()) << static_cast<int>(fault);
        EXPECT_EQ(calls, 1) << static_cast<int>(fault);
        EXPECT_EQ(request.text(), "");
        if (fault == Fault::NoAnswer) {
            EXPECT_EQ(request.error(), "Request timeout");
            // Timing out also has to cancel the transfer in the transport, and just once.
            EXPECT_EQ(fake.cancelled(), 1);
        } else {
            EXPECT_EQ(request.error(), fakes::FakeHttpTransport::ErrorText(fault));
        }
    }
}

TEST(HttpServiceTest, CallbackMaySendTheNextRequest) {
    TestWorld t;
    fakes::FakeHttpTransport& fake = UseFake(t);
    fake.Reply("http://x/1", 200, "one");
    fake.Reply("http://x/2", 200, "two");
    // Starts as an empty handle that the callback fills in while the service is still delivering
    // the first reply.
    eng::HttpRequest second;
    auto first = eng::HttpRequest::Get("http://x/1");
    first.OnDone([&](const eng::HttpRequest&) { second = eng::HttpRequest::Get("http://x/2"); });
    t.Frames(3);
    EXPECT_EQ(first.text(), "one");
    EXPECT_EQ(second.text(), "two");
}

TEST(HttpServiceTest, RequestsAdvanceAndTimeOutWhileTheGameIsPaused) {
    TestWorld t;
    fakes::FakeHttpTransport& fake = UseFake(t);
    fake.Reply("http://x/ok", 200, "ok");
    fake.Fail("http://x/slow", fakes::FakeHttpTransport::Fault::NoAnswer);
    FakeClock clock(t);
    // Scaled time stands still from here on, so both the reply and the timeout have to work
    // without it.
    t.world.time().SetTimeScale(0);
    auto ok = eng::HttpRequest::Get("http://x/ok");
    auto slow = eng::HttpRequest::Get("http://x/slow");
    t.Frames(2);
    EXPECT_EQ(ok.text(), "ok");
    // Passes exactly the limit, not more: a request this old already counts as timed out.
    clock.Pass(t, eng::HttpService::kTimeoutSeconds);
    EXPECT_EQ(slow.error(), "Request timeout");
}

// A run without a window steps frames as fast as the machine allows: thousands of frames may
// pass while a server takes a few milliseconds, and only real time counts toward the bound.
TEST(HttpServiceTest, TheBoundIsRealTimeNotFrames) {
    TestWorld t;
    fakes::FakeHttpTransport& fake = UseFake(t);
    FakeClock clock(t);
    fake.Fail("http://x/slow", fakes::FakeHttpTransport::Fault::NoAnswer);
    auto slow = eng::HttpRequest::Get("http://x/slow");
    // 3600 frames go by while the fake clock stays at 1000, so no time has passed for the request.
    t.Frames(kTimeoutFrames * 3);
    EXPECT_FALSE(slow.IsDone()) << "frames alone never time a request out";
    clock.Pass(t, 12);
    EXPECT_FALSE(slow.IsDone());
    // 12 + 8 reaches the twenty seconds, in just two frames.
    clock.Pass(t, 8);
    EXPECT_EQ(slow.error(), "Request timeout") << "twenty seconds after it was sent, however few frames ran";
}

TEST(HttpServiceTest, DestroyedServiceEndsPendingRequestsWithoutCallbacks) {
    TestWorld t;
    fakes::FakeHttpTransport& fake = UseFake(t);
    fake.Fail("http://x/", fakes::FakeHttpTransport::Fault::NoAnswer);
    auto request = eng::HttpRequest::Get("http://x/");
    bool called = false;
    request.OnDone([&](const eng::HttpRequest&) { called = true; });
    // Ends the service while the request is still open. The test's handle stays readable
    // afterwards and reports a network error, but its callback must not run.
    t.world.DestroyImmediate(&eng::HttpService::Of(t.world)->gameObject());
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_FALSE(called);
    // A new service is made for the next request.
    EXPECT_NE(eng::HttpService::Of(t.world), nullptr);
}
