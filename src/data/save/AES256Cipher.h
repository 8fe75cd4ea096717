#pragma once
// The text cipher of the enciphered records: AES-256-CBC, PKCS7 padding, zero IV; the key is
// the UTF-8 bytes of a 32-character key text, the result Base64 text. The three key texts are
// settings ("cipher/localSave", "cipher/cloudSave", "cipher/league"), the same on every install.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Aes256Cbc.h"

class AES256Cipher {
public:
    enum class Failure { None, BadKey, NotBase64, BadCipher };

    // None (with a log line) when the key is not 32 bytes long.
    static std::optional<std::string> AES_encrypt(std::string_view text, std::string_view key);
    // None when the text is not Base64, does not decipher under the key or has bad padding;
    // `failure` then says which.
    static std::optional<std::string> AES_decrypt(std::string_view text, std::string_view key,
                                                  Failure* failure = nullptr);

    // AES_encrypt for one text enciphered again after each change: the unchanged start of the
    // text is neither enciphered nor Base64-encoded again.
    class Repeat {
    public:
        std::optional<std::string> Encrypt(std::string_view text, std::string_view key);

    private:
        eng::Aes256CbcRepeat cbc_;
        std::string lastText_;  // the last result, the Base64 of cbc_'s last cipher text
    };

    static std::string LocalSaveKey();
    static std::string CloudSaveKey();
    static std::string LeagueKey();

    static const char* Describe(Failure failure);
};
