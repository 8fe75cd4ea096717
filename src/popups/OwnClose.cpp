/*
 * Closes one particular popup, waiting in a coroutine on that popup while others cover it.
 */
#include "popups/OwnClose.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Coroutine.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopup.h"
#include "flow/shell/UIPopupManager.h"

namespace {

eng::Task CloseWhenOnTop(UIPopupManager* popups, eng::GameObject* self) {
    // Also wakes when the popup was closed some other way. The test that follows then finds
    // something else on top and closes nothing.
    co_await eng::Until([popups, self] { return popups->top() == self || !popups->IsOpen(self); });
    if (popups->top() == self) popups->ClosePopup(false);
}

}  // namespace

void OwnClose::Close(UIPopup& popup) {
    UIPopupManager* popups = UIManager::instance()->GetPopup();
    if (!popups) return;
    eng::GameObject* self = &popup.gameObject();
    if (popups->top() == self) popups->ClosePopup(false);
    else if (popups->IsOpen(self)) popup.StartCoroutine(CloseWhenOnTop(popups, self));
}
