#pragma once
// The lobby's main page until its left and right panels arrive: the mode buttons (each sets the
// mode and opens its page), today's duel, and the buttons of the lobby's popups.
#include "lobby/UILobby.h"

class UILobbyMainPage : public UILobby {
public:
    void ChangePage(UIPage page) override;
    // The page a mode's button opens.
    static UIPage PageOfMode(int mode);
    void OnMode(int mode);
    void OnStartDuel();

    void Awake() override;
};
