#pragma once
// Messages sent by name to an object's components (and its ancestors').
#include <string>
#include <variant>

namespace eng {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace eng
