/*
 * Holds one process-wide pointer to a country lookup, which it does not own, and reduces the
 * lookup's raw answer to two upper-case letters or the fallback code.
 */
#include "data/save/CountryCode.h"

#include "engine/util/Log.h"

namespace {

struct Installation {
    CountryLookup* lookup = nullptr;
    bool missingLogged = false;
};

Installation& Installed() {
    static Installation installed;
    return installed;
}

// Plain range tests keep the result independent of the C locale.
bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Replacing both fields also resets missingLogged, so a later removal of the lookup can log the
// error once more.
void SetCountryLookup(CountryLookup* lookup) { Installed() = {lookup, false}; }

std::string CountryCodeFromAnswer(std::string_view answer) {
    // The code travels inside keys and "&"-joined requests: only two plain letters will do.
    if (answer.size() != 2 || !AsciiLetter(answer[0]) || !AsciiLetter(answer[1]))
        return std::string(kFallbackCountryCode);
    return {Upper(answer[0]), Upper(answer[1])};
}

std::string LookUpCountryCode() {
    Installation& installed = Installed();
    if (!installed.lookup && !installed.missingLogged) {
        installed.missingLogged = true;
        eng::Log::Error("CountryCode: no country lookup is installed (GameWiring installs it)");
    }
    return CountryCodeFromAnswer(installed.lookup ? installed.lookup->LookUp() : std::string());
}
