#pragma once
// The phone's local-notification service on the desktop: the schedule is kept in memory and,
// once the app turns the file on, recorded as one JSON line per notification in
// "notifications.json" of the data folder (the desktop shows none); cancelling clears it.
// Tests read the schedule back from memory.
#include <string>
#include <vector>

namespace eng {

class Notifications {
public:
    struct Entry {
        int delaySeconds = 0;
        std::string title;
        std::string text;
        float color[4] = {0, 0, 0, 1};
    };
    static constexpr const char* kFile = "notifications.json";

    static void Schedule(int delaySeconds, const std::string& title, const std::string& text, const float (&color)[4]);
    static void CancelAll();
    static const std::vector<Entry>& Pending();
    static void UseFile(bool on);
};

}  // namespace eng
