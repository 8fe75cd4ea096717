#include "engine/host/YesNoDialog.h"

#include <SDL.h>

#include <utility>

#include "engine/util/Log.h"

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

// Blocks until the player picks a button; a box that cannot be shown counts as "no".
bool AskNative(const DialogText& text) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, text.no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, text.yes.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.title = text.title.c_str();
    data.message = text.message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int picked = 0;
    if (SDL_ShowMessageBox(&data, &picked) != 0) {
        Log::Warning(std::string("The question could not be shown: ") + SDL_GetError());
        return false;
    }
    return picked == 1;
}

}  // namespace

void YesNoDialog::Ask(const DialogText& text, Answer answer) {
    if (Native()) {
        const bool yes = AskNative(text);
        if (answer) answer(yes);
        return;
    }
    if (Pending()) AnswerOpen(false);
    Pending() = OpenQuestion{text, std::move(answer)};
}

std::optional<DialogText> YesNoDialog::Open() {
    if (!Pending()) return std::nullopt;
    return Pending()->text;
}

bool YesNoDialog::AnswerOpen(bool yes) {
    if (!Pending()) return false;
    Answer answer = std::move(Pending()->answer);
    Pending().reset();  // before the answer, which may ask again
    if (answer) answer(yes);
    return true;
}

void YesNoDialog::UseNativeBox(bool native) { Native() = native; }
bool YesNoDialog::usesNativeBox() { return Native(); }

}  // namespace eng
