#pragma once
// AES-256 in CBC mode over whole 16-byte blocks with an all-zero initialisation vector; padding is
// the caller's. Two ways of doing the same: the processor's AES instructions where it has them,
// and OpenSSL's portable block functions where it has not. Aes256Cbc picks one; tests run both.
#include <cstddef>

namespace eng::aes {

constexpr size_t kBlockBytes = 16;
constexpr size_t kKeyBytes = 32;

bool HasWideInstructions();
// bytes is a multiple of kBlockBytes; in and out do not overlap.
void EncryptWide(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes);
void DecryptWide(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes);
void EncryptPortable(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes);
void DecryptPortable(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes);

}  // namespace eng::aes
