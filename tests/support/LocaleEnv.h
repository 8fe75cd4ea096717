#pragma once
// The desktop's locale as the game reads it (LC_ALL, LC_MESSAGES, LANG), set for a test's
// lifetime and put back afterwards. A null locale leaves all three unset.
#include <cstdlib>
#include <optional>
#include <string>

class LocaleEnv {
public:
    explicit LocaleEnv(const char* locale) {
        for (int i = 0; i < 3; ++i) {
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
            if (locale) setenv(kNames[i], locale, 1);
            else unsetenv(kNames[i]);
        }
    }
    ~LocaleEnv() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    LocaleEnv(const LocaleEnv&) = delete;
    LocaleEnv& operator=(const LocaleEnv&) = delete;

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};
