/*
 * Keeps the latest thousand events in memory and, once the file switch is on, also appends each as
 * a JSON line; one static state holds both list and switch.
 */
#include "engine/host/Analytics.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "engine/store/DataFolder.h"

namespace eng {
namespace {

struct State {
    bool file = false;
    std::vector<Analytics::Event> sent;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

void Analytics::Send(std::string name, std::map<std::string, std::string> values) {
    if (S().file) {
        std::error_code ec;
        std::filesystem::create_directories(DataFolder(), ec);
        std::ofstream out(DataFolder() / "analytics.jsonl", std::ios::app);
        if (out) out << nlohmann::json({{"event", name}, {"values", values}}).dump() << '\n';
    }
    S().sent.push_back({std::move(name), std::move(values)});
    // Drops the oldest event: after the 1001st, the list starts at the second.
    if (S().sent.size() > 1000) S().sent.erase(S().sent.begin());
}

void Analytics::UseFile(bool on) { S().file = on; }
const std::vector<Analytics::Event>& Analytics::Sent() { return S().sent; }
// Leaves the file switch as it was.
void Analytics::Reset() { S().sent.clear(); }

}  // namespace eng
