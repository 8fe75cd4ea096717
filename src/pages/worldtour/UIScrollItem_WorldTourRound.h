#pragma once
// One round of the world-tour list: its number, name and city, and whether it is the current
// round, a cleared one (a cleared boss round can be replayed) or a locked one.
#include "data/tables/TableWorldTourInfo.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class UIScrollItem_WorldTourRound : public eng::Component {
public:
    void InitItem(const TableWorldTourInfo& row);
    void RefreshItem();
    int GetRoundNo() const { return info.RoundNo; }
    void SetSelect(bool enable);
    bool IsSelected() const;
    // The selected round is the current round.
    bool IsGameStart() const;
    // The item's button: opens the character select for a round that may be played.
    void OnStartGame();

    void Awake() override;

private:
    void BindWidgets();

    eng::GameObject* Active = nullptr;
    eng::GameObject* Disable = nullptr;
    eng::GameObject* select = nullptr;
    eng::GameObject* retryEnable = nullptr;
    eng::Text* RoundName = nullptr;
    eng::Text* Location = nullptr;
    eng::GameObject* IconBoss = nullptr;
    eng::GameObject* IconNormal = nullptr;
    eng::GameObject* IconCleared = nullptr;
    eng::Text* StageIndex = nullptr;
    TableWorldTourInfo info;
    bool bound_ = false;
};
