#pragma once
// The lobby's countdowns (the tag-match cool-down, the training-double offer): hours, minutes and
// seconds, each two digits at least, every part cut to a whole number toward zero. The shown text
// changes only when the whole seconds change, and the countdown ends once no time is left, so a
// countdown started at one second shows 00:00:01, then 00:00:00, and ends one second later.
#include <string>

namespace lobby {

// "HH:MM:SS"; a negative time shows as 00:00:00.
std::string FormatCountdown(float secondsLeft);

class Countdown {
public:
    // Ticks every 1/60 s of unscaled game time.
    static constexpr float kTick = 0.0166666f;

    void Start(float seconds);
    // Takes `elapsed` seconds off; true when the shown whole seconds changed.
    bool Advance(float elapsed);
    bool Finished() const { return left_ <= 0.0f; }
    float Left() const { return left_; }
    std::string Text() const { return FormatCountdown(left_); }

private:
    float left_ = 0.0f;
    int shownSeconds_ = 0;
};

}  // namespace lobby
