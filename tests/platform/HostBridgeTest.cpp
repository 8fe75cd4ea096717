/*
 * Checks both directions of the bridge between the game and its host. Outgoing calls pass through
 * U8SDKInterface to a scripted host, which gives prepared answers and lists the calls, so tests
 * count them and read their arguments. Incoming results name an object and a method; U8SDKCallback
 * receives them there, parses the text and runs the handlers set on the interface. The callback
 * object therefore has to be created before a result is sent to it, and a frame is stepped before
 * the outcome is read.
 */
#include <gtest/gtest.h>

#include "engine/host/HostActivity.h"
#include "engine/util/Log.h"
#include "platform/PlatformFixture.h"
#include "platform/U8SDKCallback.h"
#include "platform/U8SDKInterface.h"

class HostBridgeTest : public PlatformFixture {};

TEST_F(HostBridgeTest, CapabilityGatesTheCallAndAFailedQueryCountsAsNo) {
    U8SDKInterface& bridge = U8SDKInterface::Instance();
    eng::LogCapture log;
    host.boolAnswers["isSupportLogout"] = false;  // answers no; the other two are missing
    EXPECT_FALSE(bridge.Logout());
    EXPECT_FALSE(bridge.ShowAccountCenter());
    EXPECT_FALSE(bridge.SDKExit());
    // The sum is zero only if none of the three actions reached the host, whether its query said
    // no or had no answer.
    EXPECT_EQ(host.Count("logout") + host.Count("showAccountCenter") + host.Count("exit"), 0);
    host.boolAnswers["isSupportExit"] = true;
    host.voidMethods = {"exit"};
    EXPECT_TRUE(bridge.SDKExit());
    EXPECT_EQ(host.Count("exit"), 1);
    // closeBanner is a boolean method; the answer is ignored but it must be one.
    bridge.CloseBanner();
    EXPECT_EQ(host.calls.back().method, "closeBanner");
    EXPECT_TRUE(log.Contains("closeBanner"));
}

TEST_F(HostBridgeTest, ChannelAsksEveryTimeAndDebugModeNever) {
    host.textAnswers["getChannel"] = "store-a";
    host.boolAnswers["getDebugMode"] = true;
    EXPECT_EQ(U8SDKInterface::Channel(), "store-a");
    // Changing the answer between two reads would go unnoticed if the channel were kept from the
    // first one.
    host.textAnswers["getChannel"] = "store-b";
    EXPECT_EQ(U8SDKInterface::Channel(), "store-b");
    // The host is set to say true, so both the false result and the zero count show that it is not
    // consulted.
    EXPECT_FALSE(U8SDKInterface::DebugMode());
    EXPECT_EQ(host.Count("getDebugMode"), 0);
}

TEST_F(HostBridgeTest, ExtraDataIsSevenMembersInOrder) {
    host.voidMethods = {"submitExtraData"};
    // A default record shows how unset members are written: texts become null and numbers 0, and
    // no member is left out.
    U8SDKInterface::Instance().SubmitGameData(U8ExtraGameData{});
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].arg,
              R"({"dataType":0,"roleID":null,"roleName":null,"roleLevel":null,"serverID":0,"serverName":null,"moneyNum":0})");
    U8ExtraGameData d;
    d.dataType = U8ExtraGameData::TYPE_ENTER_GAME;
    d.roleName = "Kobo \"K\"";
    d.moneyNum = 12;
    EXPECT_EQ(d.ToJson(),
              R"({"dataType":3,"roleID":null,"roleName":"Kobo \"K\"","roleLevel":null,"serverID":0,"serverName":null,"moneyNum":12})");
}

// A flag may be a JSON boolean or the words true and false in any of the letter cases tried here;
// a number or another word refuses the whole result. Missing members are accepted, but a userID
// that is present and null is not, and neither is a document that isn't an object.
TEST_F(HostBridgeTest, SignInResultsParseStrictly) {
    struct Case {
        const char* text;
        bool parsed;
    } cases[] = {
        {R"({"isSuc":true,"userID":42,"token":"t"})", true},
        {R"({"isSuc":"TRUE","isSwitchAccount":"false"})", true},
        {R"({"other":1})", true},
        {R"({"isSuc":1})", false},
        {R"({"isSuc":"yes"})", false},
        {R"({"userID":null})", false},
        {R"([1,2])", false},
        {"not json", false},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLoginResult(c.text, nullptr).has_value(), c.parsed) << c.text;
    const auto r = parseLoginResult(R"({"isSuc":"True","userID":42,"username":"kim"})", nullptr);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isSuc);
    // A numeric id is kept as its text, so callers handle one type; a member that was not sent
    // stays empty instead of becoming an empty string.
    EXPECT_EQ(r->userID, "42");
    EXPECT_FALSE(r->token.has_value());
}

TEST_F(HostBridgeTest, CallbackRelaysSignInWithoutLoggingItAndSwitchIsALogout) {
    U8SDKCallback* callback = U8SDKCallback::InitCallback();
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(U8SDKCallback::InitCallback(), callback);
    int signIns = 0, logouts = 0;
    std::string user;
    U8SDKInterface::Instance().OnLoginSuc = [&](const U8LoginResult& r) {
        ++signIns;
        user = r.userID.value_or("");
    };
    U8SDKInterface::Instance().OnLogout = [&] { ++logouts; };
    eng::LogCapture log;
    // The host answers by naming the object and its method, between frames.
    eng::HostActivity::CallBack(t.world, U8SDKCallback::kObjectName, "OnLoginSuc",
                                R"({"isSuc":true,"userID":"secret-id-77","token":"tok-99"})");
    // Both bad results carry a value that must not be logged, one in text that isn't JSON and one
    // beside a flag of the wrong type, so the error path is held to the same silence as the
    // successful one.
    eng::HostActivity::CallBack(t.world, U8SDKCallback::kObjectName, "OnLoginSuc", "garbage secret-id-77");
    eng::HostActivity::CallBack(t.world, U8SDKCallback::kObjectName, "OnLoginSuc", R"({"isSuc":1,"token":"tok-99"})");
    eng::HostActivity::CallBack(t.world, U8SDKCallback::kObjectName, "OnSwitchLogin", "");
    t.Frames(1);
    // Three sign-in results were sent and two were refused, so the handler ran for the first
    // alone.
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(user, "secret-id-77");
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(log.Contains("The data parse error."));
    EXPECT_FALSE(log.Contains("secret-id-77"));
    EXPECT_FALSE(log.Contains("tok-99"));
}

// Reading a member prints its value, level by level: a result nested past any real one is
// refused as unreadable before that, however deep it goes.
TEST_F(HostBridgeTest, ASignInResultNestedTooDeepIsAParseErrorNotACrash) {
    U8SDKCallback::InitCallback();
    int signIns = 0;
    U8SDKInterface::Instance().OnLoginSuc = [&](const U8LoginResult&) { ++signIns; };
    // The enclosing object counts as the first level, so the array brackets number one less:
    // nested(3) gives a userID of [[1]].
    auto nested = [](int levels) {
        return R"({"isSuc":true,"userID":)" + std::string(static_cast<size_t>(levels - 1), '[') + "1" +
               std::string(static_cast<size_t>(levels - 1), ']') + "}";
    };
    eng::LogCapture log;
    eng::HostActivity::CallBack(t.world, U8SDKCallback::kObjectName, "OnLoginSuc", nested(100000));
    // One level past the limit: 64 brackets inside the object make 65. The deepest accepted text
    // below has 63 brackets.
    eng::HostActivity::CallBack(t.world, U8SDKCallback::kObjectName, "OnLoginSuc", nested(65));
    t.Frames(1);
    EXPECT_EQ(signIns, 0);
    EXPECT_EQ(log.Count("The data parse error."), 2);
    LoginParseError error = LoginParseError::None;
    const auto deepest = parseLoginResult(nested(64), &error);
    ASSERT_TRUE(deepest) << "sixty-four levels are still read";
    EXPECT_EQ(deepest->userID->substr(0, 3), "[[[");
}

TEST_F(HostBridgeTest, DesktopHostSignsInALocalAccount) {
    // Use hands back the host it replaces, which is kept so that the scripted one can be put back
    // at the end of the test.
    eng::HostActivity* scripted = eng::HostActivity::Use(nullptr);  // the desktop's own host
    U8SDKCallback::InitCallback();
    bool signedIn = false;
    U8SDKInterface::Instance().OnLoginSuc = [&](const U8LoginResult& r) { signedIn = r.isSuc; };
    U8SDKInterface::Instance().Login();
    t.Frames(1);
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(U8SDKInterface::Instance().IsSupportExit());
    eng::HostActivity::Use(scripted);
}
