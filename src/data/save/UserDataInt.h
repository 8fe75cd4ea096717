#pragma once
// A masked amount: the stored value is offset by a random number drawn once when the entry is
// made, so the plain amount never appears in the record. The amount is value + randValue.
#include "engine/util/Random.h"

struct UserDataInt {
    int value = 0;
    int randValue = 0;
    // The two fields mean something only together: a stored entry is read whole or not at all.
    static constexpr bool kReadWhole = true;

    // A new entry holding 0: randValue drawn from 100 to 9999, value its negative.
    static UserDataInt NewZero(eng::Random& random) {
        const int r = random.Range(100, 10000);
        return {-r, r};
    }

    int Amount() const { return value + randValue; }

    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("value", r.value);
        visit("randValue", r.randValue);
    }
};
