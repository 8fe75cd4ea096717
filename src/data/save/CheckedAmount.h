#pragma once
// Sums of stored counters without wrap-around: amounts come from play and from stored data,
// and a wrapped sum would turn a large count into a negative one.
#include <climits>
#include <cstdint>
#include <optional>

namespace CheckedAmount {

// a + b when it fits in an int, else none.
inline std::optional<int> Add(int a, int b) {
    int64_t sum = int64_t{a} + int64_t{b};
    if (sum > INT_MAX || sum < INT_MIN) return std::nullopt;
    return static_cast<int>(sum);
}

// a + b held inside the int range.
inline int Saturate(int a, int b) {
    int64_t sum = int64_t{a} + int64_t{b};
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace CheckedAmount
