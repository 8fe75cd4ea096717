#pragma once
// What the chest and shop popups ask of the rest of the game: the rewarded video, the network
// test before one, the game flow's tutorial state and league announcement, and the analytics
// events of a video. The composition root fills one of these and hands it to the popups with
// InstallEconomyPorts; a port left empty is logged once when first needed and acts as "no":
// no video (the button stays), the network unreachable, no tutorial, no event sent.
#include <string_view>

class INetworkReachability;
class IRewardVideo;
class UIPopupManager;

// The game flow's side of a chest opening.
class IEconomyFlow {
public:
    virtual ~IEconomyFlow() = default;
    // With exactly three characters owned, announces the league modes.
    virtual void CheckUnlockBattleModeNew() = 0;
    virtual bool IsTutorialState() const = 0;          // the first-play tutorial
    virtual bool IsTutorialGameFailState() const = 0;  // the tutorial after a lost first match
    // The tutorial points at the first slot (step 10 of the first play, step 102 after a loss).
    virtual void SelectChestReward() = 0;
    virtual void SelectChestReward2() = 0;
};

// Label-style analytics ("AdsClick", "boxextra").
class IEconomyAnalytics {
public:
    virtual ~IEconomyAnalytics() = default;
    virtual void SendEvent(std::string_view name, std::string_view label) = 0;
};

struct EconomyPorts {
    IRewardVideo* video = nullptr;
    INetworkReachability* network = nullptr;
    IEconomyFlow* flow = nullptr;
    IEconomyAnalytics* analytics = nullptr;
};

// Hands the ports to every economy popup under the popup stack (the pick, roulette and shop
// popups and the shop's rows, the starter goals, the training harvest). The ports must outlive the popups.
void InstallEconomyPorts(UIPopupManager& popups, const EconomyPorts& ports);
