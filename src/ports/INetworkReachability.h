#pragma once
// Whether the network can be reached; checked before a revive offer and a reward video. The
// platform services implement it; until they exist GameWiring's stand-in answers unreachable.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};
