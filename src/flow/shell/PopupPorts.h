#pragma once
// The services the popups reach outside the screen: the reward video, network reachability, the
// tutorial director, the rank and league standings and the analytics events. The game's wiring
// installs them on the popup stack (UIPopupManager::SetPorts); a port left empty is taken as
// absent (no video: it fails; no reachability: offline; no tutorial: none runs).
class IRewardVideo;
class INetworkReachability;
class ITutorialHooks;
class IResultStandings;
class IResultAnalytics;
class IGameServices;
class IWebAddressOpener;

struct PopupPorts {
    IRewardVideo* video = nullptr;
    INetworkReachability* network = nullptr;
    ITutorialHooks* tutorial = nullptr;
    IResultStandings* standings = nullptr;
    IResultAnalytics* analytics = nullptr;
    IGameServices* gameServices = nullptr;  // sign-in, achievements, cloud save (none: signed out)
    IWebAddressOpener* web = nullptr;       // the review page
};
