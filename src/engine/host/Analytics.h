#pragma once
// Analytics events: one JSON line each in the data folder's "analytics.jsonl" (when the app
// turns the file on), and kept in memory for tests. Never carries ids, keys or tokens.
#include <map>
#include <string>
#include <vector>

namespace eng {

class Analytics {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };
    static void Send(std::string name, std::map<std::string, std::string> values = {});
    static void UseFile(bool on);
    static const std::vector<Event>& Sent();
    static void Reset();
};

}  // namespace eng
