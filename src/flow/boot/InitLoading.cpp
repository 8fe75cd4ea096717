/*
 * Runs start-up as one coroutine: open the banner, settle the terms, wait for the full-screen
 * banner, then ask for the game screen. GameInit polls two flags that banner callbacks set,
 * bannerReady_ and agreed_, and both ways out of its loop end in CloseBanner, which decides on the
 * sign-in and queues the screen load. The wiring pointer and the unattended flag are kept outside
 * the component, so they can be set before a boot screen exists and are still there after it is
 * destroyed.
 */
#include "flow/boot/InitLoading.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "flow/boot/IGameScreenWiring.h"
#include "flow/shell/UIManager.h"
#include "platform/BannerManager.h"
#include "platform/GooglePlayGame.h"

namespace {

struct BootInstall {
    IGameScreenWiring* wiring = nullptr;
    bool unattended = false;
};

// Built on first use, so the setters can be called at any point of start-up, whatever the order of
// static initialisation.
BootInstall& Installed() {
    static BootInstall installed;
    return installed;
}

}  // namespace

void InitLoading::SetScreenWiring(IGameScreenWiring* wiring) { Installed().wiring = wiring; }
void InitLoading::SetUnattended(bool unattended) { Installed().unattended = unattended; }

// A missing key keeps the value the field already has, and values that are not an object change
// nothing.
void InitLoading::Load(const nlohmann::json& values) {
    if (!values.is_object()) return;
    UseGooglePlay = values.value("UseGooglePlay", UseGooglePlay);
    UseGooglePlayDelayed = values.value("UseGooglePlayDelayed", UseGooglePlayDelayed);
}

void InitLoading::Start() { StartCoroutine(GameInit()); }

eng::Task InitLoading::GameInit() {
    // Both flags are cleared before the banner is asked for anything, so an answer that comes at
    // once is not overwritten.
    bannerReady_ = false;
    agreed_ = false;
    BannerManager* banner = BannerManager::Open(world());
    if (banner) {
        banner->ShowLogo(true);
        banner->ShowLoadingBar(true);
        // The callback may come after this screen is gone, so it holds a weak reference and then
        // does nothing.
        eng::WeakRef<InitLoading> self(this);
        banner->LoadBanner([self](bool ready) {
            if (InitLoading* boot = self.get()) boot->bannerReady_ = ready;
        });
    }
    co_await eng::Wait(kFirstWait);
    // Without a banner nothing can show the terms, so the wait for an answer is skipped as it is
    // for a stored acceptance.
    if (eng::Prefs::Current().GetInt("AgreementCheck", 0) != 0 || !banner) {
        agreed_ = true;
    } else if (Installed().unattended) {
        eng::Log::Info("InitLoading: nobody at the screen; the terms count as accepted for this run only");
        agreed_ = true;
    } else {
        banner->ShowLoadingBar(false);
        eng::WeakRef<InitLoading> self(this);
        banner->ShowAgreement([self] {
            InitLoading* boot = self.get();
            if (!boot) return;
            // The banner is looked up again because it may have closed while the terms were on
            // screen.
            if (BannerManager::IsInstance()) BannerManager::instance()->ShowLoadingBar(true);
            boot->agreed_ = true;
        });
    }
    waiting_ = 0.0f;
    while (true) {
        co_await eng::Wait(kPoll);
        // Time spent reading the terms does not count: waiting_ grows only once agreed_ is set, so
        // the banner gets its full wait after that.
        if (!agreed_) continue;
        // Tested before the time limit, so a banner that becomes ready on the last poll is still
        // shown. The coroutine ends here and the banner's own close carries on the boot.
        if (bannerReady_ && banner) {
            banner->ShowLoadingBar(false);
            eng::WeakRef<InitLoading> self(this);
            banner->ShowFullBanner([self] {
                if (InitLoading* boot = self.get()) boot->CloseBanner();
            });
            co_return;
        }
        // With polls of 0.1 s and a limit of 5 s, the game screen is requested about five seconds
        // after the terms are settled if no banner is ready.
        if (waiting_ > kBannerWait) {
            CloseBanner();
            co_return;
        }
        waiting_ += kPoll;
    }
}

void InitLoading::CloseBanner() {
    // The banner's close and the wait's end may both arrive: the game screen loads once.
    if (loadRequested_) return;
    loadRequested_ = true;
    eng::Log::Info(fmt::format("CloseBanner Start {:.3f}", GameManager::SecondsSinceLaunch()));
    if (BannerManager::IsInstance()) {
        BannerManager::instance()->ShowLogo(true);
        BannerManager::instance()->ShowLoadingBar(true);
    }
    eng::PrefsStore& prefs = eng::Prefs::Current();
    // A GPlayLoginState of 1 rules the sign-in out. Otherwise UseGooglePlay alone is enough, while
    // the delayed setting also needs a stored GooglePlayLogin of 1: with the default fields and
    // nothing stored, no sign-in starts.
    const bool signIn = prefs.GetInt("GPlayLoginState", 0) != 1 &&
                        (UseGooglePlay || (UseGooglePlayDelayed && prefs.GetInt("GooglePlayLogin", 0) == 1));
    if (signIn) {
        // The sign-in goes on in the background; the game screen does not wait for it.
        GooglePlayGame* services = GooglePlayGame::instance();
        services->useGooglePlayGame = true;
        services->InitializeGPGS([](bool) {});
    }
    eng::Log::Info(fmt::format("LoadScene Start {:.3f}", GameManager::SecondsSinceLaunch()));
    // The lambda captures the world and not this component, which no longer exists once LoadScreen
    // has replaced the screen.
    eng::World* w = &world();
    // Loading the screen destroys this one, so it happens between frames.
    w->AtEndOfFrame([w] {
        if (!w->LoadScreen(kGameScreen)) {
            eng::Log::Error("The game screen could not be loaded");
            return;
        }
        // Read after the load, so a wiring installed while the boot screen was running is still
        // the one told.
        if (IGameScreenWiring* wiring = Installed().wiring)
            if (UIManager::IsInstance()) wiring->GameScreenLoaded(*UIManager::instance());
    });
}
