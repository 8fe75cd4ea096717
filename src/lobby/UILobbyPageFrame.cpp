#include "lobby/UILobbyPageFrame.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "flow/shell/UIManager.h"

void UILobbyPageFrame::Load(const nlohmann::json& values) {
    for (const auto& p : values.value("pages", nlohmann::json::array()))
        if (p.is_number_integer()) pages_.push_back(p.get<int>());
}

void UILobbyPageFrame::Awake() {
    // The on-screen back button steps back as the back key does.
    BindMessage("OnBack", [] { UIManager::instance()->OnBackKey(); });
    // A way on to a page that its own panel will open later (the upgrade view from character select).
    BindMessage("OnGoToPage", [](const eng::MessageArg& arg) {
        if (const int* page = std::get_if<int>(&arg)) UIManager::instance()->ChangeLobbyPage(static_cast<UIPage>(*page));
    });
}

void UILobbyPageFrame::ChangePage(UIPage page) {
    const bool mine = std::find(pages_.begin(), pages_.end(), static_cast<int>(page)) != pages_.end();
    gameObject().SetActive(mine);
}
