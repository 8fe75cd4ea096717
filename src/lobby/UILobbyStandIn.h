#pragma once
// A lobby page whose screen is still to come: its title and a back button, shown on its pages.
#include <vector>

#include "lobby/UILobby.h"

class UILobbyStandIn : public UILobby {
public:
    void ChangePage(UIPage page) override;
    const std::vector<int>& pages() const { return pages_; }

    // {"pages": [1, 2]}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    std::vector<int> pages_;
};
