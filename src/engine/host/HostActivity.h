#pragma once
// The phone's host application as the game reaches it: methods called by name with no argument or
// one text, answering nothing, a boolean or a text; and its calls back, each naming an object of
// the scene, one of its methods and one text. On the desktop the host is the desktop itself
// (DesktopHost); tests put a scripted host in its place.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class World;

class HostActivity {
public:
    virtual ~HostActivity() = default;

    // A method that answers nothing; false when the host has no such method or it failed.
    virtual bool Call(std::string_view method, const std::optional<std::string>& arg) = 0;
    // A method that answers a boolean or a text; none when it is missing or failed.
    virtual std::optional<bool> CallBool(std::string_view method) = 0;
    virtual std::optional<std::string> CallText(std::string_view method) = 0;

    // The installed host, else the desktop's.
    static HostActivity& Current();
    // Installs a host (null: back to the desktop's); returns the previous one. The caller keeps it
    // alive while it is installed.
    static HostActivity* Use(HostActivity* host);

    // The host's call back: the method of the active object with that name, with the text, at the
    // end of the frame (between frames, as a phone delivers it). Reaches nothing when there is no
    // such object.
    static void CallBack(World& world, std::string objectName, std::string method, std::string text);
};

// The desktop as host: a local account, the rewarded-video stand-in, an exit the desktop can do.
class DesktopHost final : public HostActivity {
public:
    // Where the host addresses its answers.
    static constexpr const char* kCallbackObject = "harvocsdk_callback";
    static constexpr const char* kAdsObject = "AdManager";
    // What the desktop reports for a rewarded video.
    static constexpr int kVideoWatched = 0, kVideoSkipped = 2, kVideoFailed = -1;

    bool Call(std::string_view method, const std::optional<std::string>& arg) override;
    std::optional<bool> CallBool(std::string_view method) override;
    std::optional<std::string> CallText(std::string_view method) override;

    // The last role record the game sent ("submitExtraData").
    static const std::string& lastExtraData();
};

}  // namespace eng
