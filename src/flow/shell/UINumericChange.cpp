/*
 * Counts a text field towards a new number in a coroutine; the start value is read back from the
 * text, so a call made during a count carries on from the number shown.
 */
#include "flow/shell/UINumericChange.h"

#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

int ParseNumber(const std::string& text) {
    int value = 0;
    // Text that does not start with a number leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void UINumericChange::Awake() {
    textField = gameObject().GetComponent<eng::Text>();
    if (textField) textField->SetText("0");
}

void UINumericChange::SetNumber(int number) {
    if (!textField) {
        textField = gameObject().GetComponent<eng::Text>();
        if (!textField) return;
        textField->SetText("0");
    }
    const int current = ParseNumber(textField->text());
    if (number == current) return;
    // Without this stop, two counts would write the same text in turn.
    ShowTotalScore.Stop();
    ShowTotalScore = StartCoroutine(ShowScore(current, number));
}

eng::Task UINumericChange::ShowScore(int current, int number) {
    float t = 0;
    while (true) {
        const float k = t / kLength;
        // From 0 to 100, the second step has t = 0.016666 and k of about 0.083, so the text shows
        // 8.
        const float shown = static_cast<float>(current) + (static_cast<float>(number) - static_cast<float>(current)) * k;
        textField->SetText(std::to_string(static_cast<int>(shown)));
        t += kStep;
        if (t > kLength) {
            // The steps need not land exactly on kLength, so the target itself is written last.
            textField->SetText(std::to_string(number));
            co_return;
        }
        co_await eng::Wait(kStep);
    }
}
