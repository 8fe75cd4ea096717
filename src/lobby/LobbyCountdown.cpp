/*
 * Splits a time into padded clock parts and counts it down, reporting only changes of the whole
 * second so a caller can skip redundant text updates.
 */
#include "lobby/LobbyCountdown.h"

#include <fmt/format.h>

namespace lobby {

std::string FormatCountdown(float secondsLeft) {
    const int whole = secondsLeft > 0.0f ? static_cast<int>(secondsLeft) : 0;
    // 3725.9 is cut to 3725 and gives 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

void Countdown::Start(float seconds) {
    left_ = seconds;
    shownSeconds_ = static_cast<int>(left_);
}

bool Countdown::Advance(float elapsed) {
    left_ -= elapsed;
    const int whole = static_cast<int>(left_);
    const bool changed = whole != shownSeconds_;
    shownSeconds_ = whole;
    return changed;
}

}  // namespace lobby
