#pragma once
// Names and country codes that arrive from a server, made fit to show.
#include <string>
#include <string_view>

// The longest name a board row or a match shows, in UTF-16 units: as long as the nickname a
// player can type.
constexpr int kShownNameUnits = 14;

// A name whose lower-case form contains "fuck" shows as "Player"; bytes that are not UTF-8 are
// dropped; a longer name is cut to kShownNameUnits (a character is never split).
std::string ShownPlayerName(std::string_view name);
// Two letters A-Z as sent; anything else is the unknown country "QZ".
std::string ShownCountryCode(std::string_view code);
