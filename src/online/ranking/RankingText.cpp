/*
 * Makes server strings fit to show: a country code becomes a sprite name that exists or the
 * generic one, and a name is kept or replaced as a whole.
 */
#include "online/ranking/RankingText.h"

#include <algorithm>
#include <map>

#include "engine/render/SpriteFiles.h"

namespace ranking {
namespace {

constexpr const char* kGenericFlag = "flag_generic";

bool IsCode(std::string_view code) {
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

std::string FlagSprite(std::string_view countryCode) {
    if (!IsCode(countryCode)) return kGenericFlag;
    // Rows are rebound on every scroll step: ask the folder once per code.
    static std::map<std::string, bool, std::less<>> known;
    // The map's std::less<> lets find take the string_view without building a string. Misses are
    // remembered too.
    auto it = known.find(countryCode);
    if (it == known.end())
        it = known.emplace(std::string(countryCode), !eng::SpriteFiles::PathOf("flag_" + std::string(countryCode)).empty())
                 .first;
    return it->second ? "flag_" + it->first : kGenericFlag;
}

std::string ShownName(const std::string& name) {
    std::string lower = name;
    // Changes A-Z only, so the bytes of UTF-8 letters stay intact.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    // The match also counts inside a longer word.
    return lower.find("fuck") == std::string::npos ? name : "Player";
}

}  // namespace ranking
