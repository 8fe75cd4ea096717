/*
 * Carries the game's requests to the host activity by method name and reads the host's sign-in
 * text back into a typed result. The public methods of SDKInterfaceAndroid go through Call,
 * CallBool or CallText, which turn a failed host call into a log entry and a plain "no" value.
 * Instance makes the bridge on first use, and the handlers live on that object, so Reset drops
 * them together with it. Parsing is independent of the bridge and keeps no state.
 */
#include "platform/U8SDKInterface.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/host/HostActivity.h"
#include "engine/util/JsonDepth.h"
#include "engine/util/Log.h"

namespace {

// A static inside a function is built on the first call, so the bridge can be asked for even while
// other static objects are being set up.
std::unique_ptr<U8SDKInterface>& Bridge() {
    static std::unique_ptr<U8SDKInterface> bridge;
    return bridge;
}

nlohmann::json TextOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

// Accepts true, "true" and "TRUE"; a number such as 1 or a text such as "yes" gives no value,
// which the parser treats as the wrong shape.
std::optional<bool> ReadBool(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (!v.is_string()) return std::nullopt;
    std::string s = v.get<std::string>();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

// A text is returned as it is, because dump() would put quotes around it. Other values are
// printed: 42 becomes "42", and an object becomes its compact JSON. Null is the one value that
// gives nothing.
std::optional<std::string> ReadText(const nlohmann::json& v) {
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    return v.dump();  // a number as its decimal text
}

}  // namespace

std::string U8ExtraGameData::ToJson() const {
    // The ordered type keeps members in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json j;
    j["dataType"] = dataType;
    j["roleID"] = TextOrNull(roleID);
    j["roleName"] = TextOrNull(roleName);
    j["roleLevel"] = TextOrNull(roleLevel);
    j["serverID"] = serverID;
    j["serverName"] = TextOrNull(serverName);
    j["moneyNum"] = moneyNum;
    return j.dump();
}

std::optional<U8LoginResult> parseLoginResult(std::string_view text, LoginParseError* error) {
    auto fail = [error](LoginParseError e) -> std::optional<U8LoginResult> {
        if (error) *error = e;
        return std::nullopt;
    };
    // Reset first, so a variable reused from an earlier call does not keep its old reason. The
    // pointer may be null when the caller does not need the reason.
    if (error) *error = LoginParseError::None;
    // A member's text is its value printed, which walks it level by level: a result nested past
    // any real one is no sign-in result.
    if (eng::JsonNestsDeeperThan(text)) return fail(LoginParseError::NotJson);
    // The last argument turns exceptions off: bad syntax yields a discarded value instead of a
    // throw. A text such as "[1]" is valid JSON and passes this test, then fails the next one as
    // the wrong shape.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail(LoginParseError::NotJson);
    if (!j.is_object()) return fail(LoginParseError::WrongShape);
    U8LoginResult r;
    for (auto [key, field] : {std::pair{"isSuc", &r.isSuc}, std::pair{"isSwitchAccount", &r.isSwitchAccount}}) {
        // An absent member keeps its default, so "{}" is read successfully, with isSuc false and
        // the five texts unset.
        if (!j.contains(key)) continue;
        const auto b = ReadBool(j[key]);
        if (!b) return fail(LoginParseError::WrongShape);
        *field = *b;
    }
    for (auto [key, field] : {std::pair{"userID", &r.userID}, std::pair{"sdkUserID", &r.sdkUserID},
                              std::pair{"username", &r.username}, std::pair{"sdkUsername", &r.sdkUsername},
                              std::pair{"token", &r.token}}) {
        if (!j.contains(key)) continue;
        auto t = ReadText(j[key]);
        // Only a null gets here without a text, so a member that is present but null fails the
        // whole result, while one left out is accepted. Fields already read are discarded with r.
        if (!t) return fail(LoginParseError::WrongShape);
        *field = std::move(t);
    }
    return r;
}

U8SDKInterface& U8SDKInterface::Instance() {
    if (!Bridge()) Bridge() = std::make_unique<SDKInterfaceAndroid>();
    return *Bridge();
}

// References obtained from Instance() before this call are invalid afterwards; the next Instance()
// makes the new bridge.
void U8SDKInterface::Reset() { Bridge().reset(); }

bool SDKInterfaceAndroid::Call(std::string_view method, const std::optional<std::string>& arg) {
    if (eng::HostActivity::Current().Call(method, arg)) return true;
    eng::Log::Error(fmt::format("The host has no method \"{}\" or it failed", method));
    return false;
}

// No answer counts as false. A host without "isSupportLogout" is thus one that does not support
// it, and Logout returns false without sending "logout".
bool SDKInterfaceAndroid::CallBool(std::string_view method) {
    if (auto b = eng::HostActivity::Current().CallBool(method)) return *b;
    eng::Log::Error(fmt::format("The host has no method \"{}\" answering a boolean, or it failed", method));
    return false;
}

std::optional<std::string> SDKInterfaceAndroid::CallText(std::string_view method) {
    if (auto t = eng::HostActivity::Current().CallText(method)) return t;
    eng::Log::Error(fmt::format("The host has no method \"{}\" answering a text, or it failed", method));
    return std::nullopt;
}

void SDKInterfaceAndroid::Login() { Call("login"); }
void SDKInterfaceAndroid::LoginCustom(const std::string& customData) { Call("loginCustom", customData); }
void SDKInterfaceAndroid::SwitchLogin() { Call("switchLogin"); }

// Asks the host for support on each call. True means the request was sent; if the "logout" call
// itself fails, that shows only in the log. ShowAccountCenter and SDKExit follow the same pattern.
bool SDKInterfaceAndroid::Logout() {
    if (!IsSupportLogout()) return false;
    Call("logout");
    return true;
}

bool SDKInterfaceAndroid::ShowAccountCenter() {
    if (!IsSupportAccountCenter()) return false;
    Call("showAccountCenter");
    return true;
}

void SDKInterfaceAndroid::SubmitGameData(const U8ExtraGameData& data) { Call("submitExtraData", data.ToJson()); }

bool SDKInterfaceAndroid::SDKExit() {
    if (!IsSupportExit()) return false;
    Call("exit");
    return true;
}

bool SDKInterfaceAndroid::IsSupportExit() { return CallBool("isSupportExit"); }
bool SDKInterfaceAndroid::IsSupportAccountCenter() { return CallBool("isSupportAccountCenter"); }
bool SDKInterfaceAndroid::IsSupportLogout() { return CallBool("isSupportLogout"); }
void SDKInterfaceAndroid::ShowInterstitialAds() { Call("showInterstitialAds"); }
// Passes on whether the host took the request, unlike the other ad requests, so a caller knows at
// once when no answer will follow.
bool SDKInterfaceAndroid::ShowIncentivizeAds() { return Call("showIncentivizeAds"); }
void SDKInterfaceAndroid::ShowBannerAds() { Call("showBannerAds"); }
void SDKInterfaceAndroid::ShowInterstitialVideo() { Call("showInterstitialVideo"); }
void SDKInterfaceAndroid::LoadBannerAds() { Call("loadBannerAds"); }
// Goes through CallBool because this host method answers a boolean; the answer itself is not used.
void SDKInterfaceAndroid::CloseBanner() { CallBool("closeBanner"); }
void SDKInterfaceAndroid::InitAds() { Call("initAds"); }
std::optional<std::string> SDKInterfaceAndroid::GetChannel() { return CallText("getChannel"); }
bool SDKInterfaceAndroid::GetDebugMode() { return CallBool("getDebugMode"); }
