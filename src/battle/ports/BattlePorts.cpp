/*
 * Holds one process-wide set of port pointers and gives it out through a getter per port. Each
 * getter goes through Read, which logs the first null read of its slot and stays quiet after that.
 * The set is only borrowed: nothing here deletes a port.
 */
#include "battle/ports/BattlePorts.h"

#include <array>

#include "engine/util/Log.h"

namespace {

// kSlots has to stay last, since it gives the size of the reported array; a new port goes before
// it.
enum Slot { kRank, kLeague, kResultPopups, kGoods, kRewardVideo, kNetwork, kReviveShell, kCurrentPage, kSlots };

struct State {
    BattlePorts ports;
    std::array<bool, kSlots> reported{};  // the missing port's error is in the log
};

State& Ports() {
    // Built on the first call, so ports can be installed or read during static initialisation as
    // well.
    static State state;
    return state;
}

// The member pointer picks the port and the slot picks its flag, so the two must name the same
// port in each getter.
template <class I>
I* Read(I* BattlePorts::*port, Slot slot, const char* what) {
    State& s = Ports();
    I* p = s.ports.*port;
    if (!p && !s.reported[slot]) {
        s.reported[slot] = true;
        eng::Log::Error(fmt::format("BattlePorts: no {} is installed (GameWiring installs the battle's ports)", what));
    }
    return p;
}

}  // namespace

void BattlePorts::Install(const BattlePorts& ports) {
    Ports().ports = ports;
    // Clearing the flags lets a port still missing from the new set log its error once more.
    Ports().reported = {};
}

void BattlePorts::Uninstall() { Install(BattlePorts{}); }

const BattlePorts& BattlePorts::Installed() { return Ports().ports; }

IRankServer* BattlePorts::Rank() { return Read(&BattlePorts::rank, kRank, "rank server"); }
ILeagueServer* BattlePorts::League() { return Read(&BattlePorts::league, kLeague, "league server"); }
IResultPopups* BattlePorts::ResultPopups() { return Read(&BattlePorts::resultPopups, kResultPopups, "result popup"); }
IGoodsModels* BattlePorts::Goods() { return Read(&BattlePorts::goods, kGoods, "goods model list"); }
IRewardVideo* BattlePorts::RewardVideo() { return Read(&BattlePorts::rewardVideo, kRewardVideo, "reward video"); }
INetworkReachability* BattlePorts::Network() {
    return Read(&BattlePorts::network, kNetwork, "network reachability check");
}
IReviveShell* BattlePorts::ReviveShell() { return Read(&BattlePorts::reviveShell, kReviveShell, "revive shell"); }
ICurrentPage* BattlePorts::CurrentPage() { return Read(&BattlePorts::currentPage, kCurrentPage, "current page"); }
