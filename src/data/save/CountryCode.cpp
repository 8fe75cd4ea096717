#include "data/save/CountryCode.h"

namespace {

CountryLookup& Installed() {
    static CountryLookup lookup;
    return lookup;
}

bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void SetCountryLookup(CountryLookup lookup) { Installed() = std::move(lookup); }

std::string CountryCodeFromAnswer(std::string_view answer) {
    // The code travels inside keys and "&"-joined requests: only two plain letters will do.
    if (answer.size() != 2 || !AsciiLetter(answer[0]) || !AsciiLetter(answer[1]))
        return std::string(kFallbackCountryCode);
    return {Upper(answer[0]), Upper(answer[1])};
}

std::string LookUpCountryCode() {
    const CountryLookup& lookup = Installed();
    return CountryCodeFromAnswer(lookup ? lookup() : std::string());
}
