#pragma once
// The world-tour panel: the world map with one marker per city, the selected round's city name,
// its gold or gem reward, its card or chest reward box and its three opponents. Whenever the
// round list centres another round the panel redraws for it and pans the map to its city.
#include <map>
#include <vector>

#include "core/UIMessage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TweenCurvePosition;
class UILocation;
class UIWorldTourCharacter;
struct TableWorldTourInfo;
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UILeftWorldTour : public eng::Component {
public:
    void InitInfo();
    void OnMessage(const UIMessage& message);
    // Whether the last win took the player to a new city (or past the last round).
    bool UpdateWorldTourLocationState();
    void SetClearLocation() {}

    void SetInfo(int selectRound);
    eng::Task MoveLocation(eng::GameObject* moveLocation);

    eng::GameObject* rewardChestGoods() const { return rewardChestGoods_.get(); }

    void Awake() override;

private:
    void BindWidgets();
    void ShowRewardCard(const TableWorldTourInfo& row, int cardType, int cardNo, int cardAmount);
    void ShowRewardModel(const TableWorldTourInfo& row);

    eng::GameObject* WorldMap = nullptr;
    TweenCurvePosition* mapTween = nullptr;
    std::vector<UILocation*> LocationList;
    eng::GameObject* SelectLocation = nullptr;
    eng::Text* SelectLocationText = nullptr;
    eng::Image* RewardTypeIcon = nullptr;
    eng::Text* RewardAmount = nullptr;
    eng::GameObject* RewardChest = nullptr;
    eng::GameObject* RewardChestGoods = nullptr;
    eng::Text* RewardChestAmount = nullptr;
    std::vector<UIWorldTourCharacter*> characterList;
    // Where a city comes to rest when the map pans to it (30 % from the left, half height).
    eng::GameObject* MapFocus = nullptr;
    std::map<int, UILocation*> UILocationList;
    eng::WeakRef<eng::GameObject> rewardChestGoods_;
    eng::Coroutine moveLocationCo;
    bool bound_ = false;
};
