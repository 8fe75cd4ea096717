#pragma once
// The boot screen's driver: the logo and loading bar, the terms agreement on the first run, the
// full-screen house banner when its set-up is ready in time, an optional sign-in to the game
// services, then the game screen, loaded exactly once.
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

class IGameScreenWiring;

class InitLoading : public eng::Component {
public:
    static constexpr const char* kGameScreen = "Game";
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kPoll = 0.1f;
    static constexpr float kBannerWait = 5.0f;

    // The composition root that wires the game screen once loaded (GameWiring installs itself;
    // null: none).
    static void SetScreenWiring(IGameScreenWiring* wiring);
    // A run with nobody at the screen (headless, no script) counts the terms as accepted for this
    // run only: nothing is stored, and the agreement shows again at the next start with a player.
    static void SetUnattended(bool unattended);

    void Start() override;
    // {"UseGooglePlay": bool, "UseGooglePlayDelayed": bool}
    void Load(const nlohmann::json& values) override;
    void CloseBanner();
    bool gameScreenRequested() const { return loadRequested_; }

    bool UseGooglePlay = false;
    bool UseGooglePlayDelayed = true;

private:
    eng::Task GameInit();

    bool bannerReady_ = false;
    bool agreed_ = false;
    bool loadRequested_ = false;
    float waiting_ = 0.0f;
};
