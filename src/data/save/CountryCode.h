#pragma once
// The two-letter country code that ends a new user key. It comes from a country lookup that the
// platform layer installs; without one, or when it fails, the code is "QZ".
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::string_view kFallbackCountryCode = "QZ";

// Answers the lookup's raw text, or "" when it failed.
using CountryLookup = std::function<std::string()>;
void SetCountryLookup(CountryLookup lookup);

// The lookup's answer when it is two ASCII letters (upper-cased), otherwise "QZ".
std::string CountryCodeFromAnswer(std::string_view answer);
// Asks the installed lookup.
std::string LookUpCountryCode();
