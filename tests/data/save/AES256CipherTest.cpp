/*
 * Save records are enciphered to Base64 text and back under three keys, and failed attempts are
 * checked for the reason they report. The static calls stand alone, whereas Repeat carries state
 * from one call to the next, so its results are compared with a fresh encipherment at each step.
 */
#include <gtest/gtest.h>

#include "data/save/AES256Cipher.h"
#include "engine/crypto/Base64.h"
#include "engine/util/Log.h"

namespace {

using Failure = AES256Cipher::Failure;

TEST(AES256CipherTest, TheThreeShippedKeysAreDistinct32CharacterTexts) {
    const std::string keys[] = {AES256Cipher::LocalSaveKey(), AES256Cipher::CloudSaveKey(), AES256Cipher::LeagueKey()};
    for (const auto& k : keys) EXPECT_EQ(k.size(), 32u);
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_NE(keys[1], keys[2]);
    EXPECT_NE(keys[0], keys[2]);
}

TEST(AES256CipherTest, RoundTripsUtf8TextUnderEachKey) {
    const std::string text = "{\"nickName\":\"\xEB\xAC\xB4\xEC\x82\xAC\"}";
    for (const auto& key : {AES256Cipher::LocalSaveKey(), AES256Cipher::CloudSaveKey(), AES256Cipher::LeagueKey()}) {
        auto cipher = AES256Cipher::AES_encrypt(text, key);
        ASSERT_TRUE(cipher);
        EXPECT_TRUE(eng::Base64::Decode(*cipher));
        EXPECT_EQ(AES256Cipher::AES_decrypt(*cipher, key), text);
    }
}

TEST(AES256CipherTest, SaysWhyATextDoesNotDecipher) {
    const std::string key = AES256Cipher::LocalSaveKey();
    const std::string other = AES256Cipher::CloudSaveKey();
    const std::string good = *AES256Cipher::AES_encrypt("a record of some length", key);
    struct Case {
        std::string text, key;
        Failure why;
    };
    // Dropping one character breaks the Base64 groups of four, and 20 bytes are no whole number of
    // 16-byte AES blocks. A wrong key of the right length reports BadCipher; BadKey is for a key
    // of the wrong length, here 31 characters.
    const Case cases[] = {
        {"not Base64!", key, Failure::NotBase64},
        {good.substr(1), key, Failure::NotBase64},
        {eng::Base64::Encode(std::string(20, 'x')), key, Failure::BadCipher},
        {"", key, Failure::BadCipher},
        {good, other, Failure::BadCipher},
        {good, key.substr(1), Failure::BadKey},
    };
    eng::LogCapture log;
    for (const Case& c : cases) {
        Failure why = Failure::None;
        EXPECT_FALSE(AES256Cipher::AES_decrypt(c.text, c.key, &why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    EXPECT_FALSE(AES256Cipher::AES_encrypt("x", ""));
    // One line comes from the 31-character key in the loop, the other from the empty key just
    // above.
    EXPECT_EQ(log.Count("a cipher key must be 32 characters"), 2);
}

// A save enciphers the record again after each change; the text must be what a fresh
// encipherment gives, whichever block or Base64 group the change falls in.
TEST(AES256CipherTest, ARepeatedRecordTextIsAFreshOne) {
    const std::string key = AES256Cipher::LocalSaveKey();
    std::string record(700, 'r');
    // The pattern repeats only every 26 characters, so neighbouring 16-byte blocks differ, and it
    // never contains the '#' that marks a change.
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<char>('a' + i * 11 % 26);
    auto changed = [&record](size_t at) {
        std::string r = record;
        r[at] = '#';
        return r;
    };
    // Offsets 47 and 48 lie on either side of a block boundary, as do 95 and 96, and 699 is the
    // last character. Later steps lengthen and shorten the text, fail on a bad key, recover from
    // it and switch keys.
    const std::pair<std::string, std::string> steps[] = {
        {record, key},        {changed(47), key},  {changed(48), key},          {changed(95), key},
        {changed(96), key},   {changed(699), key}, {record + "longer", key},     {record.substr(0, 40), key},
        {record, "short"},    {changed(300), key}, {changed(300), AES256Cipher::CloudSaveKey()},
        {changed(301), AES256Cipher::CloudSaveKey()},
    };
    AES256Cipher::Repeat repeat;
    for (const auto& [text, k] : steps) {
        const auto fresh = AES256Cipher::AES_encrypt(text, k);
        EXPECT_EQ(repeat.Encrypt(text, k), fresh) << text.size() << " bytes";
    }
}

}  // namespace
