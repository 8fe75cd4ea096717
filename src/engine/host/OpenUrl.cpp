#include "engine/host/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <utility>

#include "engine/util/Log.h"

extern char** environ;

namespace eng {
namespace {

struct State {
    bool desktop = false;
    std::vector<std::string> opened;
    std::vector<pid_t> running;  // openers started and not waited for yet
    int failures = 0;            // opens that failed since the last TakeFailures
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

// Starts xdg-open with the address as its one argument. The process's signal handling is left
// as it is (other children, such as a dialog's, must stay waitable): the opener is waited for by
// its own id, without blocking, in TakeFailures.
bool Launch(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    S().running.push_back(pid);
    return true;
}

// Collects the openers that ended; one that did not end well found no browser.
void Reap() {
    auto& running = S().running;
    for (auto it = running.begin(); it != running.end();) {
        int status = 0;
        const pid_t done = waitpid(*it, &status, WNOHANG);
        if (done == 0) {
            ++it;
            continue;
        }
        if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Warning("The browser could not open the page");
            ++S().failures;
        }
        it = running.erase(it);
    }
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
    ++S().failures;
    return false;
}

int OpenUrl::TakeFailures() {
    Reap();
    return std::exchange(S().failures, 0);
}

bool OpenUrl::Waiting() { return !S().running.empty(); }

void OpenUrl::UseDesktopOpener(bool on) { S().desktop = on; }
const std::vector<std::string>& OpenUrl::Opened() { return S().opened; }
void OpenUrl::Reset() {
    S().opened.clear();
    S().failures = 0;
}

}  // namespace eng
