#pragma once
// The base of every popup: an object of the game screen that the popup stack switches on and
// off. ClosePopup runs when the popup is taken off the stack (before its object is switched
// off), OnMessage for every UI message while it is on the stack. Its close and confirm buttons
// call the handler "OnClosePopup", which closes the top popup.
#include "core/UIMessage.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

class UIPopup : public eng::Component {
public:
    virtual void ClosePopup() {}
    // Runs once the popup is off the stack and the currency display is restored: the place for
    // a result callback, so that a popup it opens lands on top of what is left.
    virtual void OnClosed() {}
    virtual void OnMessage(const UIMessage& /*message*/) {}
    // The back key, handed to the top popup only. True when the popup acts on it itself (it
    // then leaves the stack only if it closes itself); false lets the stack close it.
    virtual bool OnBackKey() { return false; }
    void OnClosePopup();
    // Closes this popup, not whatever is on top: when another popup (a notice) lies over it, the
    // close waits until this one is the top again. Nothing when it is not open.
    void CloseSelf();

    void Awake() override;

private:
    eng::Task CloseWhenOnTop();
    eng::Coroutine closing_;
};
