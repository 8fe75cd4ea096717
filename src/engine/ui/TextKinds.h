#pragma once
// The kinds of label the screens use (a page's title, a button's label, body text, ...) and the
// one size each is drawn at, from content/config/TextKinds.json. A text names its kind instead of
// a size, so every label of a kind reads alike on every screen and in every language.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class TextKinds {
public:
    static constexpr const char* kFile = "config/TextKinds.json";
    // The kind's size, or none for a name the table does not have.
    static std::optional<int> Size(std::string_view kind);
    // Every kind the table names.
    static std::vector<std::string> Names();
};

}  // namespace eng
