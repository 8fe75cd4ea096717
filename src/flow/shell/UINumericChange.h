#pragma once
// Counts a number text to a new value over 0.2 s of scaled game time, in 1/60 s steps. The
// number on display is the text itself.
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

namespace eng {
class Text;
}

class UINumericChange : public eng::Component {
public:
    static constexpr float kStep = 0.016666f;
    static constexpr float kLength = 0.2f;

    void SetNumber(int number);
    bool counting() const { return ShowTotalScore.Running(); }

    void Awake() override;

private:
    eng::Task ShowScore(int current, int number);

    eng::Text* textField = nullptr;
    eng::Coroutine ShowTotalScore;
};
