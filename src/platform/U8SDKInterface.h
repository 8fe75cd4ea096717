#pragma once
// The game's only channel to its host application: host methods called by name with no argument
// or one text, and the host's sign-in and advertising events relayed to handlers (through
// U8SDKCallback). The game's own flow uses only the rewarded-video request; the rest is there
// for a host that needs it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The role record sent with "submitExtraData".
struct U8ExtraGameData {
    static constexpr int TYPE_SELECT_SERVER = 1;
    static constexpr int TYPE_CREATE_ROLE = 2;
    static constexpr int TYPE_ENTER_GAME = 3;
    static constexpr int TYPE_LEVEL_UP = 4;
    static constexpr int TYPE_EXIT_GAME = 5;

    int dataType = 0;
    std::optional<std::string> roleID;
    std::optional<std::string> roleName;
    std::optional<std::string> roleLevel;
    int serverID = 0;
    std::optional<std::string> serverName;
    int moneyNum = 0;

    // Compact JSON, members in this order; an unset text is null.
    std::string ToJson() const;
};

// The host's sign-in result.
struct U8LoginResult {
    bool isSuc = false;
    bool isSwitchAccount = false;
    std::optional<std::string> userID;
    std::optional<std::string> sdkUserID;
    std::optional<std::string> username;
    std::optional<std::string> sdkUsername;
    std::optional<std::string> token;
};

// Why a sign-in text gave no result.
enum class LoginParseError { None, NotJson, WrongShape };
// Members present are read ("isSuc" and "isSwitchAccount" as JSON booleans or the texts "true"
// and "false" in any case, the five texts as the text form of their value); a boolean member
// holding anything else, or any member read whose value is null, is the wrong shape. A text nested
// deeper than 64 levels is not read at all (not JSON the game takes).
std::optional<U8LoginResult> parseLoginResult(std::string_view text, LoginParseError* error);

class U8SDKInterface {
public:
    using LoginSucHandler = std::function<void(const U8LoginResult&)>;
    using LogoutHandler = std::function<void()>;
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~U8SDKInterface() = default;

    // Empty until a caller assigns them; nothing in the game does.
    LoginSucHandler OnLoginSuc;
    LogoutHandler OnLogout;
    TextHandler OnShowCallback, OnClickCallback, OnHideCallback, OnFailedToShowCallback, OnAvailableCallback,
        OnFailedToFetchCallback, OnAudioStartedCallback, OnAudioFinishedCallback, OnCompleteCallback,
        OnIncompleteCallback;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void LoginCustom(const std::string& customData) = 0;
    virtual void SwitchLogin() = 0;
    virtual bool Logout() = 0;
    virtual bool ShowAccountCenter() = 0;
    virtual void SubmitGameData(const U8ExtraGameData& data) = 0;
    virtual bool SDKExit() = 0;
    virtual bool IsSupportExit() = 0;
    virtual bool IsSupportAccountCenter() = 0;
    virtual bool IsSupportLogout() = 0;
    virtual void ShowInterstitialAds() = 0;
    // True when the host took the request (its answer comes later, on the advertising manager).
    virtual bool ShowIncentivizeAds() = 0;
    virtual void ShowBannerAds() = 0;
    virtual void ShowInterstitialVideo() = 0;
    virtual void LoadBannerAds() = 0;
    virtual void CloseBanner() = 0;
    virtual void InitAds() = 0;
    virtual std::optional<std::string> GetChannel() = 0;
    virtual bool GetDebugMode() = 0;

    // The one bridge, made on first use.
    static U8SDKInterface& Instance();
    // Asks the host every time.
    static std::optional<std::string> Channel() { return Instance().GetChannel(); }
    // Never asks the bridge.
    static bool DebugMode() { return false; }
    // A fresh bridge with empty handlers (tests).
    static void Reset();
};

// The bridge to the host activity: on the phone the host application, on the desktop the
// desktop's host (engine/host/HostActivity), or a scripted host in tests.
class SDKInterfaceAndroid final : public U8SDKInterface {
public:
    void Init() override {}
    void Login() override;
    void LoginCustom(const std::string& customData) override;
    void SwitchLogin() override;
    bool Logout() override;
    bool ShowAccountCenter() override;
    void SubmitGameData(const U8ExtraGameData& data) override;
    bool SDKExit() override;
    bool IsSupportExit() override;
    bool IsSupportAccountCenter() override;
    bool IsSupportLogout() override;
    void ShowInterstitialAds() override;
    bool ShowIncentivizeAds() override;
    void ShowBannerAds() override;
    void ShowInterstitialVideo() override;
    void LoadBannerAds() override;
    void CloseBanner() override;
    void InitAds() override;
    std::optional<std::string> GetChannel() override;
    bool GetDebugMode() override;

private:
    // The call wrapper: a failed host call is an error in the log naming the method only (its
    // argument may hold the player's data); the game carries on.
    bool Call(std::string_view method, const std::optional<std::string>& arg = std::nullopt);
    bool CallBool(std::string_view method);
    std::optional<std::string> CallText(std::string_view method);
};
