/*
 * Loads a text element's content and size, the size either directly or through a named kind.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "engine/ui/TextKinds.h"
#include "engine/util/Log.h"

namespace eng {

void Text::Load(const nlohmann::json& values) {
    Graphic::Load(values);
    text_ = values.value("text", text_);
    fontSize_ = values.value("fontSize", fontSize_);
    // Handled after fontSize, so a known kind's size wins; an unknown kind changes neither.
    if (auto k = values.find("kind"); k != values.end() && k->is_string()) {
        const std::string kind = k->get<std::string>();
        if (auto size = TextKinds::Size(kind)) {
            kind_ = kind;
            fontSize_ = *size;
        } else {
            Log::Error(fmt::format("text kind \"{}\" is not in {}", kind, TextKinds::kFile));
        }
    }
}

}  // namespace eng
