/*
 * Puts a yes/no question either to the media module's box, answered before Ask returns, or into a
 * single process-wide slot that waits for AnswerOpen.
 */
#include "engine/host/YesNoDialog.h"

#include <utility>

#include "engine/modules/Modules.h"

namespace eng {
namespace {

struct OpenQuestion {
    DialogText text;
    YesNoDialog::Answer answer;
};

std::optional<OpenQuestion>& Pending() {
    static std::optional<OpenQuestion> q;
    return q;
}

bool& Native() {
    static bool native = false;
    return native;
}

}  // namespace

void YesNoDialog::Ask(const DialogText& text, Answer answer) {
    if (Native()) {
        const MediaModule* media = Media();
        // With no media module the answer is no, and the callback still runs.
        const bool yes = media && media->askYesNo(text);
        if (answer) answer(yes);
        return;
    }
    if (Pending()) AnswerOpen(false);
    Pending() = OpenQuestion{text, std::move(answer)};
}

// Returns a copy of the text, which stays valid after the question is answered.
std::optional<DialogText> YesNoDialog::Open() {
    if (!Pending()) return std::nullopt;
    return Pending()->text;
}

bool YesNoDialog::AnswerOpen(bool yes) {
    if (!Pending()) return false;
    // Moved out first, because the reset below destroys the stored one.
    Answer answer = std::move(Pending()->answer);
    Pending().reset();  // before the answer, which may ask again
    if (answer) answer(yes);
    return true;
}

void YesNoDialog::UseNativeBox(bool native) { Native() = native; }
bool YesNoDialog::usesNativeBox() { return Native(); }

}  // namespace eng
