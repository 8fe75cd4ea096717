/*
 * Makes server-sent names and country codes fit to show, substituting a fixed text for those it
 * will not display.
 */
#include "online/ServerNames.h"

#include <vector>

#include "engine/util/Utf8.h"

std::string ShownPlayerName(std::string_view name) {
    const std::vector<char32_t> chars = eng::DecodeUtf8(name);
    std::string lower = eng::EncodeUtf8(chars);
    // Only A to Z are folded, on a copy; the shown name keeps its case.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower.find("fuck") != std::string::npos) return "Player";
    std::string shown;
    int units = 0;
    for (char32_t c : chars) {
        // Characters from 0x10000 up take two UTF-16 units: after 13 plain letters such a
        // character would make 15, so it is left out whole.
        units += c >= 0x10000 ? 2 : 1;
        if (units > kShownNameUnits) break;
        eng::AppendUtf8(shown, c);
    }
    return shown;
}

std::string ShownCountryCode(std::string_view code) {
    if (code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z')
        return std::string(code);
    return "QZ";
}
