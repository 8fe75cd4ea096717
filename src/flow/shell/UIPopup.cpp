#include "flow/shell/UIPopup.h"

#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

void UIPopup::Awake() { BindMessage("OnClosePopup", [this] { OnClosePopup(); }); }

void UIPopup::OnClosePopup() {
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->ClosePopup(false);
}
