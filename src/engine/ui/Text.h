#pragma once
// A UI text: its string (UTF-8), font size and colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

    // {"text": "...", "fontSize": 24, "color": [...]}
    void Load(const nlohmann::json& values) override;

private:
    std::string text_;
    int fontSize_ = 24;
};

}  // namespace eng
