#include "flow/shell/UIPopup_StandIn.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"

void UIPopup_StandIn::Awake() {
    UIPopup::Awake();
    // The popup says which screen it stands for: its object's name.
    if (auto* title = shell::Bind<eng::Text>(gameObject(), "Title")) title->SetText(gameObject().name());
}

void UIPopup_StandIn::Open(std::function<void()> onClose) { onClose_ = std::move(onClose); }

void UIPopup_StandIn::ClosePopup() {
    auto done = std::exchange(onClose_, nullptr);
    if (done) done();
}
