/*
 * Keeps a root object across screen loads and asks the host afresh on each query.
 */
#include "platform/NetworkReachability.h"

#include "engine/host/Network.h"

void NetworkReachability::OnCreate() {
    SceneSingleton::OnCreate();
    if (!gameObject().parent()) world().KeepAcrossLoads(&gameObject());
}

bool NetworkReachability::IsReachable() const { return eng::Network::IsReachable(); }
