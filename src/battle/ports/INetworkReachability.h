#pragma once
// Whether the network can be reached; checked before a revive offer and a reward video. The
// platform services implement it; with none in the scene the network counts as unreachable.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};
