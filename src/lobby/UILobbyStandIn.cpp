/*
 * Shows itself on the page numbers listed in its scene values, hides on the rest, and sends its
 * back button to the back-key handler.
 */
#include "lobby/UILobbyStandIn.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "flow/shell/UIManager.h"

void UILobbyStandIn::Load(const nlohmann::json& values) {
    // Entries that are not integers are skipped; without a "pages" list the panel matches no page
    // and stays hidden after a page change.
    for (const auto& p : values.value("pages", nlohmann::json::array()))
        if (p.is_number_integer()) pages_.push_back(p.get<int>());
}

void UILobbyStandIn::Awake() {
    // The on-screen back button steps back as the back key does.
    BindMessage("OnBack", [] { UIManager::instance()->OnBackKey(); });
}

void UILobbyStandIn::ChangePage(UIPage page) {
    const bool mine = std::find(pages_.begin(), pages_.end(), static_cast<int>(page)) != pages_.end();
    gameObject().SetActive(mine);
}
