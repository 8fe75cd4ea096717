#pragma once
// Receives the host's calls on the object "harvocsdk_callback" (kept across screen loads) and
// relays them to the bridge's handlers. The sign-in result is never written to the log: it holds
// the player's ids and token.
#include <mutex>
#include <string>

#include "engine/scene/Component.h"

class U8SDKCallback : public eng::Component {
public:
    static constexpr const char* kObjectName = "harvocsdk_callback";

    // Finds or makes the callback object; the same one for the rest of the run.
    static U8SDKCallback* InitCallback();

    void OnInitSuc();
    void OnLoginSuc(const std::string& text);
    void OnSwitchLogin();
    void OnLogout();

    void Awake() override;
    void OnDestroy() override;

private:
    static U8SDKCallback* _instance;
    static std::mutex _lock;
};
