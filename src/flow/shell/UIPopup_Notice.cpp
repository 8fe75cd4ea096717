/*
 * Shows one message with its buttons and carries the answer to the opener in two stages. A button
 * stores its result through Answer and asks for the close. ClosePopup settles the final answer and
 * sets the callback aside, and OnClosed then runs it.
 */
#include "flow/shell/UIPopup_Notice.h"

#include <utility>

#include "core/LocalizeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"

void UIPopup_Notice::BindWidgets() {
    if (notice) return;
    notice = shell::Bind<eng::Text>(gameObject(), "Notice");
    OKOnly = shell::BindObject(gameObject(), "OKOnly");
    OKCancel = shell::BindObject(gameObject(), "OKCancel");
}

void UIPopup_Notice::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnOK", [this] { OnOK(); });
    BindMessage("OnCancel", [this] { OnCancel(); });
}

void UIPopup_Notice::Open(int type, int stringCode, Callback callback) {
    // Open may come before Awake, so the widgets are bound here as well.
    BindWidgets();
    stringCode_ = stringCode;
    type_ = type;
    if (notice) LocalizeManager::instance()->SetWordText(*notice, stringCode);
    if (type == static_cast<int>(UIPopupOKStype::OKCancel)) {
        shell::Show(OKOnly, false);
        shell::Show(OKCancel, true);
    } else if (type == static_cast<int>(UIPopupOKStype::OKOnly)) {
        shell::Show(OKOnly, true);
        shell::Show(OKCancel, false);
    }
    callbackResult = std::move(callback);
    result_ = -1;
    closing_ = false;
}

void UIPopup_Notice::OnOK() { Answer(1); }
void UIPopup_Notice::OnCancel() { Answer(0); }

void UIPopup_Notice::Answer(int result) {
    if (closing_) return;
    closing_ = true;
    result_ = result;
    OnClosePopup();
}

void UIPopup_Notice::ClosePopup() {
    int result = result_;
    if (result < 0) result = type_ == static_cast<int>(UIPopupOKStype::OKCancel) ? 0 : 1;
    result_ = -1;
    closing_ = false;
    answerResult_ = result;
    answering_ = std::exchange(callbackResult, nullptr);
}

void UIPopup_Notice::OnClosed() {
    // Emptied before the call, so a callback that opens this notice again, or a second OnClosed,
    // finds no old answer to repeat.
    auto callback = std::exchange(answering_, nullptr);
    if (callback) callback(answerResult_);
}
