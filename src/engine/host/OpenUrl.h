#pragma once
// Opens a web address in the desktop's browser (the store, a terms page). Only http and https
// addresses without blanks or control characters are opened, by the desktop's opener started
// with an argument vector (never a shell). Until the window play turns the opener on, addresses
// are only recorded: tests and headless runs never start a browser.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class OpenUrl {
public:
    // False for an address that is not a plain http or https one, or when the opener failed.
    static bool Open(std::string_view url);
    static bool IsOpenable(std::string_view url);

    static void UseDesktopOpener(bool on);
    // How many opens failed since the last call: the opener could not be started, or it ended
    // without opening the page (no browser). Never waits; the screens ask once a frame.
    static int TakeFailures();
    // An opener started is still running.
    static bool Waiting();
    // Every address accepted since the last Reset, in order.
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace eng
