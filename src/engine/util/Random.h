#pragma once
// The game's seedable random source. Integer ranges are [lo, hi); equal bounds give lo.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }

    // Uniform integer in [lo, hi); lo when hi <= lo.
    int Range(int lo, int hi);
    // Uniform float in [lo, hi] (both ends possible, as the game's float ranges are).
    float Range(float lo, float hi);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // A percent chance: a draw from [0, 100) below p.
    bool Chance(int percent) { return Range(0, 100) < percent; }

    uint64_t NextBits() { return gen_(); }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
