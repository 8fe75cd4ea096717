#pragma once
// AES-256 in CBC mode with PKCS7 padding and an all-zero initialisation vector: the cipher of the
// game's stored and exchanged records. Bytes in, bytes out; Base64 is the caller's business.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Aes256Cbc {
public:
    static constexpr size_t kKeyBytes = 32;

    // None when the key is not 32 bytes long.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    // None when the key is not 32 bytes long, the input is not whole blocks, or the padding
    // is wrong (which is what a wrong key usually gives).
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);
};

// Enciphers one record again after each of its changes, each time as Aes256Cbc::Encrypt does. The
// cipher blocks ahead of the first plain block that changed are those of the last call, kept
// rather than made again: a save after a counter at the record's end changed costs a few blocks.
class Aes256CbcRepeat {
public:
    std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    // How many bytes at the start of the last call's result are those of the call before it
    // (a whole number of blocks; zero after a key change or a failed call).
    size_t keptBytes() const { return kept_; }

private:
    size_t kept_ = 0;
    std::string key_;
    std::string lastPadded_;  // the last call's plain text with its padding
    std::string lastCipher_;  // and what it enciphered to
};

}  // namespace eng
