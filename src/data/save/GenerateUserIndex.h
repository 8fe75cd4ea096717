#pragma once
// Codes for the player's keys, in a base-34 alphabet without the letter O and the digit 0.
#include <string>
#include <string_view>

class GenerateUserIndex {
public:
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
    // Random numbers of the key parts: below 34^2 and 34^4, so their codes stay 2 and 4 long.
    static constexpr int kRandomKeyRange = 34 * 34;
    static constexpr int kLeagueKeyRange = 34 * 34 * 34 * 34;

    // The code of sn, most significant symbol first, led by a "0" (not a code symbol) for each
    // symbol it is short of fillCount; never cut. A negative sn is taken as 0.
    static std::string GenAlphabetNumericCode(int sn, int fillCount);

    // The 10-character random key: 6 symbols of the whole UTC seconds since 2019-01-01 00:00,
    // 2 of the millisecond of that reading, 2 of a random number below 34^2. From the world's
    // clock and random source.
    static std::string GenRandomUserKey();
    // The same from a given UTC clock reading (Unix seconds) and random number.
    static std::string GenRandomUserKey(double utcUnixSeconds, int randomNumber);
};
