#pragma once
// Whether the network can be reached: on the desktop, whether an interface other than loopback
// is up with an address. Tests and scripts pin the answer.
#include <optional>

namespace eng {

class Network {
public:
    static bool IsReachable();
    // Pins the answer (none: ask the machine again).
    static void SetReachable(std::optional<bool> reachable);
};

}  // namespace eng
