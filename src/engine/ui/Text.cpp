#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace eng {

void Text::Load(const nlohmann::json& values) {
    Graphic::Load(values);
    text_ = values.value("text", text_);
    fontSize_ = values.value("fontSize", fontSize_);
}

}  // namespace eng
