/*
 * Checks Base64 and AES-256-CBC against fixed vectors, by round trips and with input that must be
 * refused. The vector tests join the two: cipher bytes are compared as Base64 text, and that text
 * is decoded again before it is deciphered. Refusal shows as an empty result, which differs from a
 * valid result of no bytes. The last test sends one record after another through a single
 * repeating encipherer and holds it to what a one-off encipherment gives.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"

namespace {

using namespace std::string_view_literals;

// Exactly 32 characters, used directly as the 256-bit key; 31 or 33 are refused below.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // The sv suffix on the last case keeps the bytes after the embedded zero, which a plain
    // literal would cut off.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x00\x3e\x3f"sv, "//4APj8="},
    };
    for (auto [plain, text] : cases) {
        const std::string bytes(plain);
        EXPECT_EQ(eng::Base64::Encode(bytes), text);
        EXPECT_EQ(eng::Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64Test, ReportsEveryMalformedText) {
    // Covers wrong lengths, misplaced padding, white space, the URL alphabet's - and _, and an
    // embedded zero. Two characters carry 12 bits but one byte uses 8, so the 4 left over must be
    // zero for a text to have one spelling.
    const std::string_view bad[] = {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v",
                                    "Zm9v\n", " Zm9v", "Zm9-", "Zm9_", "Zm9v====", "Zg\0="sv,
                                    // bits under the padding that are not zero
                                    "QR==", "Zh==", "Zm9=", "Zm9vYh==", "Zm9vYmF="};
    for (std::string_view text : bad) EXPECT_FALSE(eng::Base64::Decode(text)) << text;
    EXPECT_EQ(eng::Base64::Decode("QQ=="), "A") << "the one spelling of \"A\"";
}

TEST(Aes256CbcTest, MatchesOpensslWithTheZeroIv) {
    // Made with: openssl enc -aes-256-cbc -K <hex of the key> -iv 00..00 -base64 -A
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "iqNiQf3o3wVNwyXGxpW4ng=="},
        {"tobrel", "eTqYKYfEYWVDVr5UqNFrrQ=="},
        {"0123456789abcdef", "+DyaYNwM25ghn3nW1dsWNRhWclz0EUq0zBE9AaMduUs="},
        {R"({"a":1,"b":"sixteen bytes!!"})", "WRfBQzEzOu3pgin6J/vnGsQM/6FjcQfYWMmz42ktmP4="},
    };
    // The output holds cipher blocks only, without the IV. Padding is added even to whole blocks,
    // so the 16-character text gives 32 bytes.
    for (auto [plain, text] : cases) {
        auto cipher = eng::Aes256Cbc::Encrypt(plain, kKey);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(eng::Base64::Encode(*cipher), text);
        EXPECT_EQ(eng::Aes256Cbc::Decrypt(*eng::Base64::Decode(text), kKey), std::string(plain));
    }
}

TEST(Aes256CbcTest, RefusesBadKeysBlocksAndPadding) {
    EXPECT_FALSE(eng::Aes256Cbc::Encrypt("x", kKey.substr(1)));
    EXPECT_FALSE(eng::Aes256Cbc::Encrypt("x", std::string(kKey) + "!"));
    // The text is 15 characters, so the cipher is a single 16-byte block. That makes 15 bytes and
    // 17 bytes both broken blocks in the checks below.
    const std::string cipher = *eng::Aes256Cbc::Encrypt("a secret record", kKey);
    EXPECT_FALSE(eng::Aes256Cbc::Decrypt(cipher, kKey.substr(1)));
    EXPECT_FALSE(eng::Aes256Cbc::Decrypt("", kKey));
    EXPECT_FALSE(eng::Aes256Cbc::Decrypt(cipher.substr(0, 15), kKey));
    EXPECT_FALSE(eng::Aes256Cbc::Decrypt(cipher + "x", kKey));
    // A wrong key leaves garbage padding.
    EXPECT_FALSE(eng::Aes256Cbc::Decrypt(cipher, "fedcba9876543210fedcba9876543210"));
    // Changing one cipher byte scrambles its whole block when deciphered, padding included.
    // Garbage can still end in valid padding by chance, a last byte of 1 being enough, so this
    // result holds for these fixed inputs and may change with them.
    std::string flipped = cipher;
    flipped.back() ^= 0x5a;
    EXPECT_FALSE(eng::Aes256Cbc::Decrypt(flipped, kKey));
}

// Many blocks chain: a record of any length comes back as it went in.
TEST(Aes256CbcTest, LongRecordsComeBackWhole) {
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps, so the bytes are the same on every run. The top byte is taken
    // because the low bits of such a generator repeat after short periods.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<char>(seed >> 24);
    };
    for (size_t bytes : {1u, 31u, 32u, 33u, 272u, 10240u}) {
        std::string plain(bytes, '\0');
        for (auto& b : plain) b = next();
        const auto cipher = eng::Aes256Cbc::Encrypt(plain, kKey);
        ASSERT_TRUE(cipher);
        // There is always 1 to 16 bytes of padding: 31 bytes become 32, while 32 and 33 both
        // become 48.
        EXPECT_EQ(cipher->size(), (bytes / 16 + 1) * 16);
        EXPECT_EQ(eng::Aes256Cbc::Decrypt(*cipher, kKey), plain) << bytes << " bytes";
    }
}

// A record enciphered again after each change gives what a fresh encipherment gives, wherever the
// change falls: in the first block, mid-block, on a block's edge, in the padding, by growing or
// shrinking, by nothing, and under another key.
TEST(Aes256CbcTest, RepeatedEnciphermentMatchesAFreshOne) {
    constexpr std::string_view kOtherKey = "fedcba9876543210fedcba9876543210";
    std::string record(1000, 'a');
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>('a' + i * 7 % 26);
    auto changed = [&record](size_t at, char c) {
        std::string r = record;
        r[at] = c;
        return r;
    };
    // Chaining makes a change alter its own block and all later ones. Byte 512 opens block 32, 511
    // closes block 31 and 517 lies inside block 32. Byte 999 shares the last block with 8 bytes of
    // padding, and cutting to 992 leaves 62 whole blocks, so the padding gets a block of its own.
    const std::pair<std::string, std::string_view> steps[] = {
        {record, kKey},
        {record, kKey},
        {changed(0, '#'), kKey},
        {changed(517, '#'), kKey},
        {changed(512, '#'), kKey},
        {changed(511, '#'), kKey},
        {changed(999, '#'), kKey},
        {record + "grown by more than a block", kKey},
        {record + "grown", kKey},
        {record.substr(0, 990), kKey},
        {record.substr(0, 992), kKey},
        {"", kKey},
        {record, kKey},
        {record, kOtherKey},
        {changed(700, '#'), kOtherKey},
    };
    // One object serves all the steps, so whatever it keeps from the previous record and key is
    // put to the test by the next.
    eng::Aes256CbcRepeat repeat;
    for (const auto& [plain, key] : steps) {
        const auto fresh = eng::Aes256Cbc::Encrypt(plain, key);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(repeat.Encrypt(plain, key), *fresh) << plain.size() << " bytes";
    }
    EXPECT_FALSE(repeat.Encrypt(record, kKey.substr(1)));
}

}  // namespace
