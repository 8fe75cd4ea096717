/*
 * Turns the messages the host sends by name into calls on the bridge's handlers. InitCallback
 * supplies the object that receives them and Awake binds each message name. The bridge is looked
 * up when a message arrives, not when it is bound, so handlers assigned later, or on a bridge made
 * after a Reset, are still reached. An event whose handler is unset is dropped.
 */
#include "platform/U8SDKCallback.h"

#include <variant>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "platform/U8SDKInterface.h"

U8SDKCallback* U8SDKCallback::_instance = nullptr;
std::mutex U8SDKCallback::_lock;

namespace {

// An argument that holds no text reads as an empty string, so the event still reaches its handler.
std::string TextOf(const eng::MessageArg& arg) {
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
}

}  // namespace

U8SDKCallback* U8SDKCallback::InitCallback() {
    eng::Log::Info("Callback->InitCallback");
    std::lock_guard<std::mutex> guard(_lock);
    if (!_instance) {
        eng::World& world = eng::World::Current();
        eng::GameObject* g = nullptr;
        // Destroyed roots are passed over. The loop does not stop at a match, so among several
        // live roots of this name the last one wins.
        for (auto& root : world.roots())
            if (!root->destroyed() && root->name() == kObjectName) g = root.get();
        // A root of the right name without the component is left as it is, and a new object is
        // made beside it.
        U8SDKCallback* found = g ? g->GetComponent<U8SDKCallback>() : nullptr;
        if (!found) {
            g = world.CreateObject(kObjectName);
            world.KeepAcrossLoads(g);
            found = g->AddComponent<U8SDKCallback>();
        }
        _instance = found;
    }
    return _instance;
}

void U8SDKCallback::Awake() {
    BindMessage("OnInitSuc", [this] { OnInitSuc(); });
    BindMessage("OnLoginSuc", [this](const eng::MessageArg& a) { OnLoginSuc(TextOf(a)); });
    BindMessage("OnSwitchLogin", [this] { OnSwitchLogin(); });
    BindMessage("OnLogout", [this] { OnLogout(); });
    // The advertising events go to the handler of the same name with "Callback" appended.
    using Field = U8SDKInterface::TextHandler U8SDKInterface::*;
    const std::pair<const char*, Field> events[] = {
        {"OnShow", &U8SDKInterface::OnShowCallback},
        {"OnClick", &U8SDKInterface::OnClickCallback},
        {"OnHide", &U8SDKInterface::OnHideCallback},
        {"OnFailedToShow", &U8SDKInterface::OnFailedToShowCallback},
        {"OnAvailable", &U8SDKInterface::OnAvailableCallback},
        {"OnFailedToFetch", &U8SDKInterface::OnFailedToFetchCallback},
        {"OnAudioStarted", &U8SDKInterface::OnAudioStartedCallback},
        {"OnAudioFinished", &U8SDKInterface::OnAudioFinishedCallback},
        {"OnComplete", &U8SDKInterface::OnCompleteCallback},
        {"OnIncomplete", &U8SDKInterface::OnIncompleteCallback},
    };
    for (const auto& event : events) {
        const Field field = event.second;
        // Captures the member pointer by value, because the table and the loop variable are gone
        // by the time a message arrives.
        BindMessage(event.first, [field](const eng::MessageArg& a) {
            U8SDKInterface& bridge = U8SDKInterface::Instance();
            if (auto& handler = bridge.*field) handler(TextOf(a));
        });
    }
}

void U8SDKCallback::OnDestroy() {
    std::lock_guard<std::mutex> guard(_lock);
    // A second copy being destroyed must not clear the pointer to the registered one. Once
    // cleared, the next InitCallback searches the roots again.
    if (_instance == this) _instance = nullptr;
}

void U8SDKCallback::OnInitSuc() { eng::Log::Info("Callback->OnInitSuc"); }

void U8SDKCallback::OnLoginSuc(const std::string& text) {
    eng::Log::Info("Callback->OnLoginSuc");
    LoginParseError error = LoginParseError::None;
    auto result = parseLoginResult(text, &error);
    if (!result) {
        // The text itself stays out of the log: it carries ids and a token.
        eng::Log::Error(error == LoginParseError::NotJson ? "The data parse error."
                                                          : "The sign-in result has members of the wrong kind");
        return;
    }
    // Reading the text is not the same as signing in: a well-formed result with isSuc false is
    // passed on too, so the handler has to test it.
    if (auto& handler = U8SDKInterface::Instance().OnLoginSuc) handler(*result);
}

void U8SDKCallback::OnSwitchLogin() {
    eng::Log::Info("Callback->OnSwitchLogin");
    // An account switch is reported through the logout handler, which therefore cannot tell the
    // two messages apart.
    if (auto& handler = U8SDKInterface::Instance().OnLogout) handler();
}

void U8SDKCallback::OnLogout() {
    eng::Log::Info("Callback->OnLogout");
    if (auto& handler = U8SDKInterface::Instance().OnLogout) handler();
}
