/*
 * Answers the game's calls by name through whichever host is installed, falling back to a static
 * desktop host when the pointer is null. The desktop host compares the name with the few it knows
 * and replies to account and video requests through CallBack, which queues a message for the end
 * of the frame. The installed pointer and the last extra data are function-local statics, so all
 * worlds share them.
 */
#include "engine/host/HostActivity.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <utility>

#include "engine/host/RewardedVideo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

HostActivity*& Installed() {
    static HostActivity* host = nullptr;
    return host;
}

std::string& ExtraData() {
    static std::string text;
    return text;
}

// Active, undestroyed roots win, in root order; the world's own search decides only when no such
// root has the name.
GameObject* FindActiveByName(World& world, const std::string& name) {
    for (auto& root : world.roots()) {
        if (root->destroyed()) continue;
        if (root->name() == name && root->activeInHierarchy()) return root.get();
    }
    return world.Find(name);
}

// The local account of the desktop: the user's name, no password.
std::string LocalAccount(bool switched) {
    const char* user = std::getenv("USER");
    // An unset USER and an empty one both give "player".
    const std::string name = user && *user ? user : "player";
    nlohmann::json j = {{"isSuc", true},          {"isSwitchAccount", switched}, {"userID", "desktop"},
                        {"sdkUserID", "desktop"}, {"username", name},           {"sdkUsername", name},
                        {"token", "desktop-local"}};
    return j.dump();
}

}  // namespace

HostActivity& HostActivity::Current() {
    static DesktopHost desktop;
    return Installed() ? *Installed() : desktop;
}

HostActivity* HostActivity::Use(HostActivity* host) { return std::exchange(Installed(), host); }

void HostActivity::CallBack(World& world, std::string objectName, std::string method, std::string text) {
    // The strings are moved into the queued function because it outlives this call. The world is
    // held by reference and must still exist when the function runs.
    world.AtEndOfFrame([&world, objectName = std::move(objectName), method = std::move(method),
                        text = std::move(text)] {
        // The object is looked up when the message is delivered, so one that appears after the
        // call was queued can still receive it.
        if (GameObject* target = FindActiveByName(world, objectName)) target->SendMessage(method, text);
    });
}

bool DesktopHost::Call(std::string_view method, const std::optional<std::string>& arg) {
    // Every answer here needs a world to queue on or to quit, so without one even a known method
    // reports false.
    if (!World::HasCurrent()) return false;
    World& world = World::Current();
    if (method == "login" || method == "loginCustom") {
        CallBack(world, kCallbackObject, "OnLoginSuc", LocalAccount(false));
        return true;
    }
    if (method == "switchLogin") {
        CallBack(world, kCallbackObject, "OnSwitchLogin", "");
        return true;
    }
    if (method == "logout") {
        CallBack(world, kCallbackObject, "OnLogout", "");
        return true;
    }
    if (method == "exit") {
        world.Quit();
        return true;
    }
    if (method == "submitExtraData") {
        ExtraData() = arg.value_or("");
        return true;
    }
    if (method == "showIncentivizeAds") {
        RewardedVideo::Show(world, [&world](VideoAnswer answer) {
            // Anything but Watched or Skipped counts as failed. The code travels as text: "0", "2"
            // or "-1".
            const int code = answer == VideoAnswer::Watched   ? kVideoWatched
                             : answer == VideoAnswer::Skipped ? kVideoSkipped
                                                              : kVideoFailed;
            CallBack(world, kAdsObject, "GetAdComplete", std::to_string(code));
        });
        return true;
    }
    // The desktop shows no other advertising: these are there and do nothing.
    return method == "showInterstitialAds" || method == "showBannerAds" || method == "showInterstitialVideo" ||
           method == "loadBannerAds" || method == "initAds";
}

std::optional<bool> DesktopHost::CallBool(std::string_view method) {
    if (method == "isSupportExit" || method == "isSupportLogout") return true;
    if (method == "isSupportAccountCenter") return false;
    if (method == "closeBanner") return true;
    if (method == "getDebugMode") return false;
    return std::nullopt;
}

std::optional<std::string> DesktopHost::CallText(std::string_view method) {
    if (method == "getChannel") return std::string("desktop");
    return std::nullopt;
}

const std::string& DesktopHost::lastExtraData() { return ExtraData(); }

}  // namespace eng
