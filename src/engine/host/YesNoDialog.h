#pragma once
// The platform's yes/no question (the quit dialog). In the window it is a native message box
// that answers at once; headless (and while a script drives the game) the question stays open
// until the script answers it.
#include <functional>
#include <optional>
#include <string>

namespace eng {

struct DialogText {
    std::string title, message, yes, no;
};

class YesNoDialog {
public:
    using Answer = std::function<void(bool yes)>;

    // Asks; a question still open is answered "no" first, so every answer arrives exactly once.
    static void Ask(const DialogText& text, Answer answer);
    // The open question, if any (headless).
    static std::optional<DialogText> Open();
    // Answers the open question; false when none is open.
    static bool AnswerOpen(bool yes);
    // Native message boxes (the window) or open questions answered by a script or test.
    static void UseNativeBox(bool native);
    static bool usesNativeBox();
};

}  // namespace eng
