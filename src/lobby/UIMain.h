#pragma once
// The lobby UI root: hands start-up, page changes and UI messages to the lobby panels and the
// three league pages, and keeps the lobby's chest-shop button.
#include <map>
#include <vector>

#include "core/UIMessage.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"
#include "lobby/UIPage.h"

class LobbyStageSlot;
class UILobby;
namespace eng {
class GameObject;
}

class UIMain : public eng::Component {
public:
    using UIPage = ::UIPage;

    void Init();
    void ChangeLobbyPage(UIPage page);
    void SetChestShopInfo();
    void OpenChestShop();
    void HideChestShop();
    void OnMessage(const UIMessage& message);
    bool CheckGoBack() const;
    // The training-room card list.
    eng::GameObject* GetStageList() const { return StageList; }
    void ShowStageList(bool show);
    LobbyStageSlot* stageSlots() const { return stageSlots_; }
    int chestEnableType() const { return chestEnableType_; }
    const std::vector<UILobby*>& panels() const { return lobbyList; }

    // {"chestShopPlaces": [{"pages": [page numbers], "position": [x, y]}, ...]}: where the
    // shop button stands on pages whose layout needs its usual place.
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;

private:
    void PlaceChestShop(UIPage page);
    void BindWidgets();
    std::vector<UILobby*> LeaguePages() const;

    std::vector<UILobby*> lobbyList;
    UILobby* pageBattleNew = nullptr;
    UILobby* pageBattle3VS3 = nullptr;
    UILobby* pageBattleSurvival = nullptr;
    eng::GameObject* StageList = nullptr;
    LobbyStageSlot* stageSlots_ = nullptr;
    eng::GameObject* Main_ChestShop = nullptr;
    eng::GameObject* Main_ChestShopGoods = nullptr;
    eng::GameObject* ChestShopEnable = nullptr;
    std::map<int, eng::Vec3> chestShopPlaces_;
    eng::Vec3 chestShopHome_{};
    int chestEnableType_ = 0;
    bool bound_ = false;
};
