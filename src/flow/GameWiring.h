#pragma once
// The composition root: builds the game's long-lived services in the world and installs every
// port one subsystem offers another (GamePorts), so no part of the game finds another by
// searching the scene or through a static hook. The app makes one at start-up; test fixtures
// make one with their fakes. Where a subsystem does not exist yet, a stand-in takes its place:
//   rank server     scores are not reported (one warning); each request is answered "not taken"
//   league server   no season runs
//   result popups   UIPlayResultReplay: the final banner stays, then the match starts again;
//                   it keeps the last result, which ends a headless test match
//   goods models    none, for a run without a screen (UseGameScreen installs the shelf)
//   reward video    every request is answered "not watched"
//   network         unreachable
//   revive shell    notices and the currency display go nowhere
//   current page    never the lobby's main page
//   achievements    reports go nowhere
//   country lookup  fails (the country code is "QZ")
//   game services   the settings popup is never signed in; the review page does not open
// Make it after the world, so that it goes (uninstalling everything) before the world does.
#include <memory>

#include "engine/scene/Object.h"
#include "flow/GamePorts.h"
#include "flow/boot/IGameScreenWiring.h"

class GameServicesPort;
class GoodsShelf;
class LeagueServerPort;
class LocaleCountryLookup;
class OnlineResultStandings;
class RankServerPort;
class ScriptedRewardVideo;
class ShellPorts;
class UIManager;
class UIPlayResultReplay;
class UserDataManager;
namespace eng {
class World;
}

class GameWiring : public IGameScreenWiring {
public:
    // Every port given in `replace` (non-null) is installed instead of its stand-in.
    explicit GameWiring(eng::World& world, const GamePorts& replace = {});
    ~GameWiring() override;
    GameWiring(const GameWiring&) = delete;
    GameWiring& operator=(const GameWiring&) = delete;

    // Installs the non-null ports of `more` over the current set.
    void Replace(const GamePorts& more);
    // The game screen's shell takes the battle's shell ports (result popups, current page and the
    // revive offer's notice and currency display), its currency bar reads the rank client's
    // points, and its economy popups get the reward video and the network check.
    void UseGameScreen(UIManager& ui);
    // The rank and league clients take the place of their stand-ins.
    void UseOnlineServices();
    // The platform's advertising, network check, game services and country lookup (the
    // desktop locale's territory) take the place of their stand-ins (call before UseGameScreen,
    // whose popups then use them too).
    void UsePlatformServices();

    // The boot screen hands the game screen back here once loaded: the platform's, the shell's
    // and the online services are then wired (GameScreenLoaded) before its start-up runs.
    void UseBootScreen();
    void GameScreenLoaded(UIManager& ui) override;

    // The ports as installed.
    const GamePorts& ports() const { return ports_; }
    // The result popups' stand-in; null when a replacement was given.
    UIPlayResultReplay* resultStandIn() const;

private:
    struct StandIns;

    void BuildServices();
    void Install();

    eng::World* world_;
    bool platform_ = false;
    bool online_ = false;
    bool boot_ = false;
    std::unique_ptr<StandIns> standIns_;
    eng::WeakRef<ScriptedRewardVideo> popupVideo_;
    std::unique_ptr<OnlineResultStandings> standings_;
    std::unique_ptr<GameServicesPort> gameServices_;
    std::unique_ptr<LocaleCountryLookup> country_;
    std::unique_ptr<ShellPorts> shell_;
    std::unique_ptr<RankServerPort> rank_;
    std::unique_ptr<LeagueServerPort> league_;
    GamePorts ports_;
    eng::WeakRef<UIPlayResultReplay> resultStandIn_;
    eng::WeakRef<GoodsShelf> goods_;
    eng::WeakRef<UserDataManager> userData_;
};
