#pragma once
// The two-letter country code that ends a new user key. It comes from a country lookup that the
// platform layer implements and GameWiring installs; when it fails the code is "QZ", and so it
// is, with one error in the log, while none is installed.
#include <string>
#include <string_view>

inline constexpr std::string_view kFallbackCountryCode = "QZ";

class CountryLookup {
public:
    virtual ~CountryLookup() = default;
    // The lookup's raw text, or "" when it failed.
    virtual std::string LookUp() = 0;
};
// Installs the lookup (null: none); it must outlive the install.
void SetCountryLookup(CountryLookup* lookup);

// The lookup's answer when it is two ASCII letters (upper-cased), otherwise "QZ".
std::string CountryCodeFromAnswer(std::string_view answer);
// Asks the installed lookup.
std::string LookUpCountryCode();
