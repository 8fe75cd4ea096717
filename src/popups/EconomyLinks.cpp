/*
 * Stands between a popup and its ports. IsReachable and Event absorb a missing port themselves,
 * while video and flow return null, which the caller must test for.
 */
#include "popups/EconomyLinks.h"

#include "ports/INetworkReachability.h"
#include "engine/util/Log.h"

// The flag belongs to one port, so reporting one missing port does not silence another. Set leaves
// the flags as they are.
void EconomyLinks::Missing(bool& logged, std::string_view port) {
    if (logged) return;
    logged = true;
    eng::Log::Error(owner_ + ": no " + std::string(port) + " is installed");
}

IRewardVideo* EconomyLinks::video() {
    if (!ports_.video) Missing(videoLogged_, "rewarded video");
    return ports_.video;
}

bool EconomyLinks::IsReachable() {
    if (!ports_.network) {
        Missing(networkLogged_, "network reachability");
        return false;
    }
    return ports_.network->IsReachable();
}

IEconomyFlow* EconomyLinks::flow() {
    if (!ports_.flow) Missing(flowLogged_, "game flow");
    return ports_.flow;
}

void EconomyLinks::Event(std::string_view name, std::string_view label) {
    if (!ports_.analytics) {
        Missing(analyticsLogged_, "analytics");
        return;
    }
    ports_.analytics->SendEvent(name, label);
}
