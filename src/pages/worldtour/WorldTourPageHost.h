#pragma once
// Until the lobby's left and right panels arrive, this does for the world-tour page what they
// will: it indexes the map and builds the round list at start-up, checks for a cleared city when
// the page opens after a won round, positions the list on the last played round (with the
// city-clear banner first when a city was cleared) and hands the UI messages to the panel.
#include "lobby/UILobby.h"

class UILeftWorldTour;
class UIScrollView_WorldTourRound;
namespace eng {
class GameObject;
}

class WorldTourPageHost : public UILobby {
public:
    static constexpr float kCityClearSeconds = 2.0f;

    void Init() override;
    void ChangePage(UIPage page) override;
    void OnMessage(const UIMessage& message) override;
    // The round the list last centred: the one to play.
    int selectRoundNo() const { return selectRoundNo_; }
    UILeftWorldTour* left() {
        Bind();
        return left_;
    }
    UIScrollView_WorldTourRound* rounds() {
        Bind();
        return rounds_;
    }

    void Awake() override { Bind(); }

private:
    void Bind();

    eng::Task CityClear(int lastRound);

    UILeftWorldTour* left_ = nullptr;
    UIScrollView_WorldTourRound* rounds_ = nullptr;
    eng::GameObject* cityClear_ = nullptr;
    eng::Coroutine cityClearCo_;
    int selectRoundNo_ = 0;
    bool bound_ = false;
};
