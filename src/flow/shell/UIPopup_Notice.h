#pragma once
// The game's message box: one language word with OK, or OK and Cancel, and a result callback
// (OK 1, Cancel 0). The callback runs after the notice is off the stack, so a popup it opens
// lands on top. Every callback is answered exactly once: a notice closed any other way (the
// back key, a close from elsewhere) answers as Cancel would, or as OK when it offered only OK.
#include <functional>

#include "flow/shell/UIPopup.h"
#include "flow/shell/UIPopupOKStype.h"

namespace eng {
class GameObject;
class Text;
}

class UIPopup_Notice : public UIPopup {
public:
    using Callback = std::function<void(int)>;

    void Open(int type, int stringCode, Callback callback);
    void OnOK();
    void OnCancel();
    void ClosePopup() override;
    void OnClosed() override;

    int stringCode() const { return stringCode_; }

    void Awake() override;

private:
    void Answer(int result);
    void BindWidgets();

    eng::Text* notice = nullptr;
    eng::GameObject* OKOnly = nullptr;
    eng::GameObject* OKCancel = nullptr;
    Callback callbackResult;
    int stringCode_ = 0;
    int type_ = 0;
    int result_ = -1;       // the button pressed, -1 while none
    int answerResult_ = 0;
    Callback answering_;    // taken off at the close, answered once the notice is off the stack
    bool closing_ = false;  // a button was pressed: later presses wait for the close
};
