#pragma once
// A pip display of up to three round points: three pips and their three frames, children of its
// object named ScoreUI1..3 and ScoreUIBase1..3.
#include "engine/scene/Component.h"

class SC_ScoreUIManager : public eng::Component {
public:
    // 1 to 3 frames shown, the rest hidden; other values change nothing.
    void SetWinningScore(int n);
    // 0 to 3 pips shown, the rest hidden; other values change nothing.
    void ScoreCheck(int n);

private:
    // Shows the first n of name1..name3 under the object and hides the others.
    void ShowFirst(const char* name, int n);
};
