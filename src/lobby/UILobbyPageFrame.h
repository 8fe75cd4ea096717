#pragma once
// The frame of a lobby page whose panels are its children: shown on the pages it lists, its back
// button stepping back as the back key does.
#include <vector>

#include "lobby/UILobby.h"

class UILobbyPageFrame : public UILobby {
public:
    void ChangePage(UIPage page) override;
    const std::vector<int>& pages() const { return pages_; }

    // {"pages": [1, 2]}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    std::vector<int> pages_;
};
