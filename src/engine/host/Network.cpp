/*
 * Answers reachability from a pinned value if there is one, otherwise by scanning the machine's
 * interfaces afresh on each call.
 */
#include "engine/host/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace eng {
namespace {

std::optional<bool>& Pinned() {
    static std::optional<bool> pinned;
    return pinned;
}

bool MachineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // One entry that passes every test ends the scan. getifaddrs may list interfaces with a null
    // address, and those do not count.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

// Tests whether a pin exists, not its value, so a pinned false is returned without asking the
// machine.
bool Network::IsReachable() { return Pinned() ? *Pinned() : MachineHasNetwork(); }
void Network::SetReachable(std::optional<bool> reachable) { Pinned() = reachable; }

}  // namespace eng
