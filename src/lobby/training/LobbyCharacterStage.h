#pragma once
// One training room: locked, empty or training by world-tour progress and the saved slot; its
// fighter's kills fill the room's store, and a harvest empties it into the player's gold and gems.
// The harvest is credited to the saved data at once, before its icons fly, so a game killed
// mid-flight loses nothing; the icons only carry the currency display's count-up.
#include <vector>

#include "data/tables/TableLobbyStageTrainingInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

class LobbyCharacterEnemy;
class LobbyCharacterPlayer;
class LobbyCharacterStageList;
namespace eng {
class SpriteRenderer;
}

class LobbyCharacterStage : public eng::Component {
public:
    enum class State { NoRow, Locked, Empty, Training };

    void InitInfo(int slot, LobbyCharacterStageList* list);
    void SetInfo();
    void SetCharacter(int characterNo);
    // The target's kill.
    void GetReward();
    void HarvestReward(int isDouble);

    State state() const { return state_; }
    int stageIndex() const { return stageIndex_; }
    int flyingIcons() const { return static_cast<int>(getItemList.size()); }
    int pendingGold() const { return accuireGold; }
    int pendingGem() const { return accuireGem; }
    LobbyCharacterPlayer* player() const { return Player; }
    LobbyCharacterEnemy* enemy() const { return Enemy; }

    // {"normal": [r,g,b,a], "empty": [..], "locked": [..]}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The number of icons a harvest of `amount` flies for a store of `max` (float division, as
    // the display always did; at least one).
    static int GoldIconCount(int amount, int max);

private:
    void BindWidgets();
    // Ends the flights at once: icons gone, the display shown what is still counting.
    void FinishFlights();
    void AccuireItem(int kind, int count, eng::Vec3 start, eng::GameObject* target, int* pending);
    void Fly(int kind, int count, eng::Vec3 start, eng::GameObject* target, int* pending);

    LobbyCharacterPlayer* Player = nullptr;
    LobbyCharacterEnemy* Enemy = nullptr;
    eng::SpriteRenderer* BG = nullptr;
    eng::Color normal{0.32f, 0.42f, 0.3f, 1};
    eng::Color empty{0.3f, 0.32f, 0.38f, 1};
    eng::Color locked{0.16f, 0.16f, 0.18f, 1};
    int stageIndex_ = 0;
    const TableLobbyStageTrainingInfo* trainingInfo = nullptr;
    std::vector<eng::WeakRef<eng::GameObject>> getItemList;
    // Already credited; still counting up on the currency display.
    int accuireGold = 0;
    int accuireGem = 0;
    int goldLeft_ = 0;
    int gemLeft_ = 0;
    unsigned flight_ = 0;  // a new harvest or a hide ends older flights' callbacks
    State state_ = State::NoRow;
    LobbyCharacterStageList* list_ = nullptr;
    bool bound_ = false;
};
