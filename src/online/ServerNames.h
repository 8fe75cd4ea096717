#pragma once
// Names and country codes that arrive from a server, made fit to show.
#include <string>
#include <string_view>

// A name whose lower-case form contains "fuck" shows as "Player"; bytes that are not UTF-8 are
// dropped.
std::string ShownPlayerName(std::string_view name);
// Two letters A-Z as sent; anything else is the unknown country "QZ".
std::string ShownCountryCode(std::string_view code);
