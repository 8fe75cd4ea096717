#include "online/ServerNames.h"

#include "engine/util/Utf8.h"

std::string ShownPlayerName(std::string_view name) {
    std::string clean = eng::EncodeUtf8(eng::DecodeUtf8(name));
    std::string lower = clean;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower.find("fuck") != std::string::npos) return "Player";
    return clean;
}

std::string ShownCountryCode(std::string_view code) {
    if (code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z')
        return std::string(code);
    return "QZ";
}
