/*
 * Sends a popup's closing through the popup stack: the bound button message closes whatever is on
 * top, while CloseSelf closes this popup and, if it is covered, starts a coroutine that waits for
 * its turn.
 */
#include "flow/shell/UIPopup.h"

#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

void UIPopup::Awake() { BindMessage("OnClosePopup", [this] { OnClosePopup(); }); }

void UIPopup::OnClosePopup() {
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->ClosePopup(false);
}

void UIPopup::CloseSelf() {
    UIPopupManager* popups = UIManager::instance()->GetPopup();
    if (!popups || !popups->IsOpen(&gameObject())) return;
    if (popups->top() == &gameObject()) {
        popups->ClosePopup(false);
        return;
    }
    closing_.Stop();
    closing_ = StartCoroutine(CloseWhenOnTop());
}

eng::Task UIPopup::CloseWhenOnTop() {
    co_await eng::Until([this] {
        UIPopupManager* popups = UIManager::instance()->GetPopup();
        return !popups || !popups->IsOpen(&gameObject()) || popups->top() == &gameObject();
    });
    UIPopupManager* popups = UIManager::instance()->GetPopup();
    // The wait also ends when this popup has left the stack; without this second test, another
    // popup would be closed in its place.
    if (popups && popups->top() == &gameObject()) popups->ClosePopup(false);
}
