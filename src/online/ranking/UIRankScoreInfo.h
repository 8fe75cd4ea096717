#pragma once
// The table of rank points a win earns: the battle, the world tour, and the tag match by team
// size (one child of TagMatchScore per size, 2 fighters a side first, its score text the
// child's second child).
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

class UIRankScoreInfo : public eng::Component {
public:
    // Reads the points from the configuration as it is now (the online sheet may change them).
    void SetInfo();

private:
    void BindWidgets();

    eng::Text* BattleModeScore = nullptr;
    eng::Text* WorldBattleModeScore = nullptr;
    std::vector<eng::Text*> tagMatchScoreList;
    bool bound_ = false;
};
