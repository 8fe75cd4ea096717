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
    // The kind of label it is (TextKinds), empty for a text made with a size of its own.
    const std::string& kind() const { return kind_; }
    // A language word's size: a label of a kind keeps its kind's size (its box shrinks a word
    // that does not fit), a text with no kind takes the word's.
    void SetWordFontSize(int size) {
        if (kind_.empty()) fontSize_ = size;
    }

    // {"text": "...", "kind": "button", "color": [...]}, or "fontSize": 24 instead of a kind
    void Load(const nlohmann::json& values) override;

private:
    std::string text_;
    std::string kind_;
    int fontSize_ = 24;
};

}  // namespace eng
