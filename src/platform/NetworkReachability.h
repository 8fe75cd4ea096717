#pragma once
// Whether the network can be reached, for the battle's revive offer and every reward video: the
// machine's answer (engine/host/Network).
#include "ports/INetworkReachability.h"
#include "core/SceneSingleton.h"

class NetworkReachability : public SceneSingleton<NetworkReachability>, public INetworkReachability {
public:
    void OnCreate() override;
    bool IsReachable() const override;
};
