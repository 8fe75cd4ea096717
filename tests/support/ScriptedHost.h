/*
 * Stands in as the host application while it is alive: construction installs it through Use, and
 * destruction hands back what Use returned. Each call is logged before its answer is looked up, so
 * methods that are not scripted show up in calls and Count too.
 */
#pragma once
// A host application for tests: records every method called and answers as scripted. Methods
// not scripted are missing, as on a host that lacks them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostActivity.h"

namespace fakes {

class ScriptedHost final : public eng::HostActivity {
public:
    // previous_ is declared last, so the containers are already built when Use(this) runs.
    ScriptedHost() : previous_(Use(this)) {}
    // Nested hosts must be destroyed in reverse order of creation, or Use may be handed one
    // already gone.
    ~ScriptedHost() override { Use(previous_); }
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    struct Call_ {
        std::string method;
        std::optional<std::string> arg;
    };
    std::vector<Call_> calls;
    std::vector<std::string> voidMethods;          // methods that exist and answer nothing
    std::map<std::string, bool> boolAnswers;
    std::map<std::string, std::string> textAnswers;

    bool Call(std::string_view method, const std::optional<std::string>& arg) override {
        calls.push_back({std::string(method), arg});
        for (const auto& m : voidMethods)
            if (m == method) return true;
        return false;
    }
    std::optional<bool> CallBool(std::string_view method) override {
        calls.push_back({std::string(method), std::nullopt});
        // A scripted false is still an answer; only a name without an entry gives nullopt.
        if (auto it = boolAnswers.find(std::string(method)); it != boolAnswers.end()) return it->second;
        return std::nullopt;
    }
    std::optional<std::string> CallText(std::string_view method) override {
        calls.push_back({std::string(method), std::nullopt});
        if (auto it = textAnswers.find(std::string(method)); it != textAnswers.end()) return it->second;
        return std::nullopt;
    }
    int Count(std::string_view method) const {
        int n = 0;
        for (const auto& c : calls) n += c.method == method;
        return n;
    }

private:
    eng::HostActivity* previous_;
};

}  // namespace fakes
