// Benchmark programs print their tables only: the game's log lines (a bench world has no rank
// server, say, and says so once a match) would bury them.
#include <string_view>

#include "engine/util/Log.h"

namespace {

const bool kQuiet = [] {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    return true;
}();

}  // namespace
