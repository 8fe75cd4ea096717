#include "engine/util/Random.h"

namespace eng {

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Rejection sampling keeps the draw uniform and the same on every standard library.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    do bits = gen_();
    while (bits >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(bits % span));
}

float Random::Range(float lo, float hi) {
    // 24 random bits over [0, 2^24] so that both ends can come out.
    const uint64_t bits = gen_() % ((1u << 24) + 1);
    const float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * t;
}

}  // namespace eng
