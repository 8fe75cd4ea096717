#pragma once
// The base of every lobby page panel: start-up, every page change and every UI message reach
// it, and each panel decides by the page number whether it shows.
#include "core/UIMessage.h"
#include "engine/scene/Component.h"
#include "lobby/UIPage.h"

class UILobby : public eng::Component {
public:
    virtual void Init() {}
    virtual void ChangePage(UIPage /*page*/) {}
    virtual void OnMessage(const UIMessage& /*message*/) {}
    // Whether the back key may leave the page now (a league page waiting for its server may not).
    virtual bool CheckGoBack() const { return true; }
};
