#pragma once
// A one-line text entry. Every typed character passes the validation hook, which returns the
// character to insert or 0 to refuse it; a character limit caps the length in characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Text;

class InputField : public Selectable {
public:
    // (text so far, index where the character goes, the character) -> character or 0.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

    const std::string& text() const { return text_; }
    // Sets the text as it is (no validation), like a screen's initial value.
    void SetText(std::string text);
    // Typing: each character is validated and the limit applied.
    void InsertText(std::string_view utf8);
    void Backspace();
    // Ends an edit: the end-edit callbacks get the text.
    void EndEdit();

    int characterLimit = 0;  // 0: no limit
    Validator onValidateInput;
    void AddValueChanged(std::function<void(const std::string&)> f) { valueChanged_.push_back(std::move(f)); }
    void AddEndEdit(std::function<void(const std::string&)> f) { endEdit_.push_back(std::move(f)); }

    bool focused() const { return focused_; }
    void SetFocused(bool on) { focused_ = on; }

    unsigned pointerKinds() const override { return Selectable::pointerKinds() | kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { focused_ = interactable(); }

    // {"text", "characterLimit", "textComponent": "child name", "interactable"}
    void Load(const nlohmann::json& values) override;
    void Start() override { Mirror(); }

private:
    void Changed();
    void Mirror();
    Text* Display() const;

    std::string text_;
    std::string textComponent_;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> valueChanged_;
    std::vector<std::function<void(const std::string&)>> endEdit_;
};

}  // namespace eng
