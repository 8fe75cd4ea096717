/*
 * Holds one line of text as UTF-8 and edits it at the end, by decoding it to code points, changing
 * the list and encoding it back. A change ends in Changed, which first copies the text to the
 * child Text and then calls the value-changed callbacks. Load just stores values; Start makes the
 * first copy to the display without calling anyone.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Utf8.h"

namespace eng {

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void InputField::InsertText(std::string_view utf8) {
    if (!interactable()) return;
    std::vector<char32_t> chars = DecodeUtf8(text_);
    const size_t before = chars.size();
    for (char32_t c : DecodeUtf8(utf8)) {
        // Checked before each character, so a long paste is cut: with a limit of 5 and "abcd"
        // present, "xyz" adds just the x.
        if (characterLimit > 0 && static_cast<int>(chars.size()) >= characterLimit) break;
        if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a line
        if (onValidateInput) {
            const std::string current = EncodeUtf8(chars);
            c = onValidateInput(current, static_cast<int>(chars.size()), c);
            if (c == 0) continue;
        }
        chars.push_back(c);
    }
    // Characters are only appended here, so an equal count means nothing was accepted and nobody
    // is notified.
    if (chars.size() == before) return;
    text_ = EncodeUtf8(chars);
    Changed();
}

void InputField::Backspace() {
    if (!interactable() || text_.empty()) return;
    std::vector<char32_t> chars = DecodeUtf8(text_);
    if (!chars.empty()) chars.pop_back();
    text_ = EncodeUtf8(chars);
    Changed();
}

void InputField::EndEdit() {
    focused_ = false;
    // Copies, so a callback may add callbacks or set the text while the loop runs.
    const auto callbacks = endEdit_;
    const std::string text = text_;
    for (auto& f : callbacks)
        if (f) f(text);
}

void InputField::Changed() {
    Mirror();
    const auto callbacks = valueChanged_;
    const std::string text = text_;
    for (auto& f : callbacks)
        if (f) f(text);
}

// A named child that is found settles the search, even when it has no Text.
Text* InputField::Display() const {
    if (!textComponent_.empty())
        if (GameObject* child = gameObject().FindChild(textComponent_)) return child->GetComponent<Text>();
    for (auto& ch : gameObject().children())
        if (auto* t = ch->GetComponent<Text>()) return t;
    return nullptr;
}

void InputField::Mirror() {
    if (Text* t = Display()) t->SetText(text_);
}

void InputField::Load(const nlohmann::json& values) {
    Selectable::Load(values);
    text_ = values.value("text", text_);
    characterLimit = values.value("characterLimit", characterLimit);
    textComponent_ = values.value("textComponent", textComponent_);
}

}  // namespace eng
