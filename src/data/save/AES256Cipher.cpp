/*
 * Turns text into the Base64 form of its AES-256-CBC cipher bytes and back, with an empty optional
 * for a failure. Both directions check the key length first. Decryption then opens the layers in
 * reverse order, Base64 before cipher, so the reported Failure names the first step that did not
 * succeed. Repeat keeps its last Base64 text beside the cipher state and encodes again just from
 * the first group that may differ.
 */
#include "data/save/AES256Cipher.h"

#include <algorithm>

#include "core/Settings.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/util/Log.h"

namespace {

// The size counts bytes, so a key text of 32 characters with a non-ASCII letter among them is
// longer in UTF-8 and is refused.
bool UsableKey(std::string_view key) {
    if (key.size() == eng::Aes256Cbc::kKeyBytes) return true;
    eng::Log::Error("AES256Cipher: a cipher key must be 32 characters");
    return false;
}

}  // namespace

std::optional<std::string> AES256Cipher::AES_encrypt(std::string_view text, std::string_view key) {
    if (!UsableKey(key)) return std::nullopt;
    auto cipher = eng::Aes256Cbc::Encrypt(text, key);
    if (!cipher) return std::nullopt;
    return eng::Base64::Encode(*cipher);
}

std::optional<std::string> AES256Cipher::Repeat::Encrypt(std::string_view text, std::string_view key) {
    if (!UsableKey(key)) return std::nullopt;
    auto cipher = cbc_.Encrypt(text, key);
    if (!cipher) {
        // With the kept text empty, groups is 0 on the next call and the whole result is encoded
        // anew.
        lastText_.clear();
        return std::nullopt;
    }
    // Each three cipher bytes make four characters, so the characters of the whole groups in
    // the kept cipher bytes are the last text's (none when the last call failed).
    const size_t groups = std::min(cbc_.keptBytes() / 3, lastText_.size() / 4);
    // With 32 kept bytes groups is 10: 40 characters stay and encoding restarts at byte 30, since
    // bytes 30 and 31 share a group with the first new byte. The cut also drops the old "="
    // padding.
    lastText_.resize(groups * 4);
    lastText_ += eng::Base64::Encode(std::string_view(*cipher).substr(groups * 3));
    return lastText_;
}

std::optional<std::string> AES256Cipher::AES_decrypt(std::string_view text, std::string_view key,
                                                     Failure* failure) {
    auto fail = [failure](Failure why) -> std::optional<std::string> {
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (!UsableKey(key)) return fail(Failure::BadKey);
    auto bytes = eng::Base64::Decode(text);
    if (!bytes) return fail(Failure::NotBase64);
    auto plain = eng::Aes256Cbc::Decrypt(*bytes, key);
    if (!plain) return fail(Failure::BadCipher);
    if (failure) *failure = Failure::None;
    return plain;
}

std::string AES256Cipher::LocalSaveKey() { return SettingText("cipher/localSave"); }
std::string AES256Cipher::CloudSaveKey() { return SettingText("cipher/cloudSave"); }
std::string AES256Cipher::LeagueKey() { return SettingText("cipher/league"); }

const char* AES256Cipher::Describe(Failure failure) {
    switch (failure) {
        case Failure::None: return "readable";
        case Failure::BadKey: return "no usable cipher key";
        case Failure::NotBase64: return "not Base64";
        case Failure::BadCipher: return "does not decipher";
    }
    return "unreadable";
}
