#include "data/save/GenerateUserIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

std::string GenerateUserIndex::GenAlphabetNumericCode(int sn, int fillCount) {
    sn = std::max(sn, 0);
    std::vector<int> digits;  // least significant first
    do {
        const int q = sn / 34;
        digits.push_back(sn - 34 * q);
        // The quotient passes through a single-precision float, as the key format was defined.
        sn = static_cast<int>(std::floor(static_cast<float>(q)));
    } while (sn > 0);
    const int missing = fillCount - static_cast<int>(digits.size());
    std::string code(static_cast<size_t>(std::max(missing, 0)), '0');
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) code += kAlphabet[static_cast<size_t>(*it)];
    return code;
}

std::string GenerateUserIndex::GenRandomUserKey() {
    eng::World& world = eng::World::Current();
    const double now = world.clock().UtcCalendarNow();
    return GenRandomUserKey(now, world.random().Range(0, kRandomKeyRange));
}

std::string GenerateUserIndex::GenRandomUserKey(double utcUnixSeconds, int randomNumber) {
    // Whole milliseconds first, so the seconds and the millisecond come from one reading. Both are
    // cut, never rounded: 12.9996 s is second 12, millisecond 999. The reading is a double whose
    // last bits lie below a microsecond, so a reading that is a whole millisecond in decimal may be
    // held a hair under it; half a microsecond of slack keeps that millisecond.
    constexpr double kSlackMillis = 0.0005;
    double millis = (utcUnixSeconds - eng::kGameEpochCalendarSeconds) * 1000.0 + kSlackMillis;
    if (!(millis >= 0.0)) millis = 0.0;  // before the epoch, or not a number
    millis = std::min(millis, static_cast<double>(INT32_MAX) * 1000.0);
    const int64_t clamped = static_cast<int64_t>(std::floor(millis));
    const int seconds = static_cast<int>(clamped / 1000);
    const int millisecond = static_cast<int>(clamped % 1000);
    return GenAlphabetNumericCode(seconds, 6) + GenAlphabetNumericCode(millisecond, 2) +
           GenAlphabetNumericCode(std::clamp(randomNumber, 0, kRandomKeyRange - 1), 2);
}
