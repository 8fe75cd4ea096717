/*
 * Updates Pressed first, then runs a copy of the callback, so the callback may replace or clear
 * its own member.
 */
#include "core/UIButtonEvent.h"

void UIButtonEvent::OnPointerDown(const eng::PointerEvent&) {
    Pressed = true;
    if (auto f = OnPressDown) f();
}

void UIButtonEvent::OnPointerUp(const eng::PointerEvent&) {
    Pressed = false;
    if (auto f = OnPressUp) f();
}
