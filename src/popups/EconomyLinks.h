#pragma once
// The economy ports as one popup uses them: a port that is missing is logged once, the first
// time it is needed, and then acts as "no".
#include <string>
#include <string_view>

#include "popups/EconomyPorts.h"

class EconomyLinks {
public:
    explicit EconomyLinks(std::string owner) : owner_(std::move(owner)) {}
    void Set(const EconomyPorts& ports) { ports_ = ports; }

    IRewardVideo* video();
    bool IsReachable();
    IEconomyFlow* flow();
    void Event(std::string_view name, std::string_view label);

private:
    void Missing(bool& logged, std::string_view port);

    std::string owner_;
    EconomyPorts ports_;
    bool videoLogged_ = false, networkLogged_ = false, flowLogged_ = false, analyticsLogged_ = false;
};
