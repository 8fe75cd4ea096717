#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding), strict on the way in: stored and received
// texts are outside input, so anything but well-formed Base64 is reported, never guessed at.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // None when the text has a character outside the alphabet, a length that is not a multiple
    // of four, padding anywhere but at the end, or bits under the padding that are not zero.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace eng
