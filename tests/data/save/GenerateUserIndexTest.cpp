/*
 * User keys and country codes are checked here: numbers coded in base 34, ten-character keys made
 * from a UTC time and a random number, and two-letter codes with a fallback. Most key cases pass
 * the time and number in; one test lets the generator read the world's clock instead.
 */
#include <gtest/gtest.h>

#include "data/save/CountryCode.h"
#include "data/save/GenerateUserIndex.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace fakes {
// The leading :: is needed because inside this namespace the bare name would mean the struct being
// declared.
struct CountryLookup : ::CountryLookup {
    std::string answer;
    std::string LookUp() override { return answer; }
};
}  // namespace fakes

namespace {

constexpr double kEpochUtc = 1546300800.0;  // 2019-01-01 00:00:00 UTC

TEST(GenerateUserIndexTest, CodesNumbersInBase34WithZeroFill) {
    struct Case {
        int sn, fill;
        const char* code;
    };
    // Zero is coded as A and 33 as 9, so 1155, which is 33 * 34 + 33, gives 99, and 1156 needs a
    // third digit. The fill is a least width, padded with the character 0; longer codes are not
    // cut. A negative number is coded like zero.
    const Case cases[] = {
        {0, 2, "0A"}, {0, 0, "A"}, {33, 1, "9"}, {34, 2, "BA"}, {1155, 2, "99"}, {1156, 2, "BAA"},
        {1336335, 4, "9999"}, {1544804416, 6, "BAAAAAA"}, {570425344, 1, "MT5FTA"},
        // Past 2^24 the quotient is rounded through a float, as the key format defines.
        {2147483647, 1, "BNI9241"}, {1544804415, 6, "BAAAAA9"},
        {-5, 2, "0A"},
    };
    for (const Case& c : cases) EXPECT_EQ(GenerateUserIndex::GenAlphabetNumericCode(c.sn, c.fill), c.code) << c.sn;
}

TEST(GenerateUserIndexTest, RandomKeyCodesTimeMillisecondAndRandomNumber) {
    struct Case {
        double utc;
        int random;
        const char* key;
    };
    // Six characters hold the seconds since kEpochUtc, two the millisecond and two the random
    // number. For 12.9996 that is M for 12, then 5N for 999, which is 29 * 34 + 13. A time before
    // the epoch counts as zero.
    const Case cases[] = {
        {kEpochUtc, 0, "00000A0A0A"},
        {kEpochUtc + 86400 * 365 + 0.999, 1155, "0YVMJP5N99"},
        {1577836800.123, 34, "0YVMJPDWBA"},
        {kEpochUtc - 10, 0, "00000A0A0A"},
        // The millisecond is cut, never rounded up into the next second.
        {kEpochUtc + 12.9996, 0, "00000M5N0A"},
        {kEpochUtc + 12.0015, 0, "00000M0B0A"},
    };
    for (const Case& c : cases) EXPECT_EQ(GenerateUserIndex::GenRandomUserKey(c.utc, c.random), c.key);
}

TEST(GenerateUserIndexTest, RandomKeyReadsTheWorldClockOnce) {
    TestWorld t;
    t.clock->SetUnix(1577836800.123);
    const std::string key = GenerateUserIndex::GenRandomUserKey();
    ASSERT_EQ(key.size(), 10u);
    EXPECT_EQ(key.substr(0, 8), "0YVMJPDW");
    bool madeFromARandomNumberInRange = false;
    // The random part cannot be foreseen, so each number in the range is tried until one rebuilds
    // the key.
    for (int r = 0; r < GenerateUserIndex::kRandomKeyRange; ++r)
        madeFromARandomNumberInRange |= GenerateUserIndex::GenRandomUserKey(1577836800.123, r) == key;
    EXPECT_TRUE(madeFromARandomNumberInRange) << key;
    t.clock->Advance(1.0);
    EXPECT_EQ(GenerateUserIndex::GenRandomUserKey().substr(0, 8), "0YVMJQDW");
}

TEST(CountryCodeTest, TakesTwoLettersOrFallsBack) {
    // Lower case is raised; an answer that is not exactly two letters gives QZ.
    const std::pair<const char*, const char*> cases[] = {
        {"KR", "KR"}, {"us", "US"}, {"", "QZ"}, {"K", "QZ"}, {"KOR", "QZ"},
        {"K1", "QZ"}, {"&=", "QZ"}, {"K\n", "QZ"},
    };
    for (auto [answer, code] : cases) EXPECT_EQ(CountryCodeFromAnswer(answer), code) << answer;
    SetCountryLookup(nullptr);
    {
        eng::LogCapture log;
        EXPECT_EQ(LookUpCountryCode(), "QZ");
        EXPECT_EQ(LookUpCountryCode(), "QZ");
        EXPECT_EQ(log.Count("no country lookup"), 1) << "a missing lookup is logged once";
    }
    fakes::CountryLookup lookup;
    lookup.answer = "de";
    SetCountryLookup(&lookup);
    EXPECT_EQ(LookUpCountryCode(), "DE");
    // Must come before lookup goes out of scope, as the registered pointer would otherwise outlive
    // it.
    SetCountryLookup(nullptr);
    EXPECT_EQ(LookUpCountryCode(), "QZ");
}

}  // namespace
