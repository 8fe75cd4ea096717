#pragma once
// How deep a JSON text nests, read from the text itself: walking a parsed document (copying,
// printing, merging) recurses once per level, so a text nested deeper than anything the game
// writes is refused before it is parsed.
#include <string_view>

namespace eng {

// The most levels of arrays and objects any JSON the game reads may hold (the templates' bound).
inline constexpr int kMaxJsonDepth = 64;

// Whether arrays and objects in the text nest deeper than the limit (brackets inside strings
// do not count). Stops reading at the first level past the limit.
bool JsonNestsDeeperThan(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace eng
