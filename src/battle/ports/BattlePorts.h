#pragma once
// The battle's ports that other subsystems implement, as one set: the rank and league servers a
// finished match reports to, the result popups and goods models it opens, the reward video, the
// network check and the screen shell around the revive offer, and the current page.
//
// GameWiring installs the set at start-up (test fixtures install fakes through it); the battle
// reads each port here when it needs it, never by searching the scene. A port read while none is
// installed is null, and the first such read of each port logs one error (again after the next
// install or uninstall), so a missing subsystem shows once in the log, not once per match.
class ICurrentPage;
class IGoodsModels;
class ILeagueServer;
class INetworkReachability;
class IRankServer;
class IResultPopups;
class IReviveShell;
class IRewardVideo;

struct BattlePorts {
    IRankServer* rank = nullptr;
    ILeagueServer* league = nullptr;
    IResultPopups* resultPopups = nullptr;
    IGoodsModels* goods = nullptr;
    IRewardVideo* rewardVideo = nullptr;
    INetworkReachability* network = nullptr;
    IReviveShell* reviveShell = nullptr;
    ICurrentPage* currentPage = nullptr;

    // Replaces the installed set (the implementations must outlive it or the next install).
    static void Install(const BattlePorts& ports);
    // Nothing installed: every port reads as null.
    static void Uninstall();
    static const BattlePorts& Installed();

    // The installed port, or null with the one error.
    static IRankServer* Rank();
    static ILeagueServer* League();
    static IResultPopups* ResultPopups();
    static IGoodsModels* Goods();
    static IRewardVideo* RewardVideo();
    static INetworkReachability* Network();
    static IReviveShell* ReviveShell();
    static ICurrentPage* CurrentPage();
};
