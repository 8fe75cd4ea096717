#pragma once
// How the boards show what the servers send: the flag picture of a country code, and names.
#include <string>
#include <string_view>

namespace ranking {

// "flag_XX" for a code of exactly two letters A-Z that has a picture; otherwise the generic
// flag (a code from a server is untrusted: it never names another picture).
std::string FlagSprite(std::string_view countryCode);
// A server name whose lower-case form holds the one word the boards never show reads "Player".
std::string ShownName(const std::string& name);

}  // namespace ranking
