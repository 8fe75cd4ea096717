#include "engine/host/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <csignal>

#include "engine/util/Log.h"

extern char** environ;

namespace eng {
namespace {

struct State {
    bool desktop = false;
    std::vector<std::string> opened;
};

State& S() {
    static State s;
    return s;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Starts xdg-open with the address as its one argument; children are reaped by the system.
bool Launch(const std::string& url) {
    std::signal(SIGCHLD, SIG_IGN);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    return posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

}  // namespace

bool OpenUrl::IsOpenable(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenUrl::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Only http and https addresses are opened");
        return false;
    }
    std::string address(url);
    S().opened.push_back(address);
    if (!S().desktop) return true;
    if (Launch(address)) return true;
    Log::Warning("The browser could not be started");
    return false;
}

void OpenUrl::UseDesktopOpener(bool on) { S().desktop = on; }
const std::vector<std::string>& OpenUrl::Opened() { return S().opened; }
void OpenUrl::Reset() { S().opened.clear(); }

}  // namespace eng
