// loopback_servers: the loopback rank and league servers as one program, for the script tests
// that play against them. It listens on free loopback ports, writes a settings file with their
// addresses and every other address at loopback (for `tobrel --settings`), prints "ready" and serves until its standard input closes,
// it is killed, or its time bound passes.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/LoopbackLeagueServer.h"
#include "support/LoopbackRankServer.h"

namespace {

// A test that goes wrong never leaves the servers behind for long.
constexpr int kDefaultBoundSeconds = 600;

bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: loopback_servers SETTINGS_FILE [BOUND_SECONDS]\n");
        return 2;
    }
    const int bound = argc == 3 ? std::atoi(argv[2]) : kDefaultBoundSeconds;
    if (bound <= 0) {
        std::fprintf(stderr, "loopback_servers: the bound must be a positive number of seconds\n");
        return 2;
    }
    LoopbackRankServer rank;
    LoopbackLeagueServer league;
    // Every other address stays on the machine too: the servers' own laid over the offline set.
    nlohmann::json settings = nlohmann::json::object();
    if (std::ifstream base(TOBREL_OFFLINE_SETTINGS); base)
        settings = nlohmann::json::parse(base, nullptr, false);
    if (!settings.is_object()) {
        std::fprintf(stderr, "loopback_servers: %s is not a JSON object\n", TOBREL_OFFLINE_SETTINGS);
        return 1;
    }
    settings["servers"]["rank"].update(rank.Settings()["rank"]);
    settings["servers"]["league"].update(league.Settings()["league"]);
    if (!WriteAtomically(argv[1], settings.dump(2) + "\n")) {
        std::fprintf(stderr, "loopback_servers: %s cannot be written\n", argv[1]);
        return 1;
    }
    std::printf("ready rank=%s league=%d,%d,%d\n", rank.http().BaseUrl().c_str(),
                league.http(GameMode::Mode_BattleNew).port(), league.http(GameMode::Mode_Battle3VS3).port(),
                league.http(GameMode::Mode_BattleSurvival).port());
    std::fflush(stdout);

    // Standard input closing (the launcher gone, however it went) ends the run; so does the bound.
    std::thread watch([] {
        char byte;
        while (read(STDIN_FILENO, &byte, 1) > 0) {
        }
        std::_Exit(0);
    });
    watch.detach();
    std::this_thread::sleep_for(std::chrono::seconds(bound));
    std::fprintf(stderr, "loopback_servers: %d s passed; stopping\n", bound);
    std::_Exit(1);
}
