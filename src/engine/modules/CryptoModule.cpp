// The cipher module's entry point: AES over OpenSSL's block functions, not its EVP layer. EVP's
// first use loads OpenSSL's configuration and builds every algorithm of its default provider,
// which costs a headless match more than all its saved records together. The block functions
// are still part of OpenSSL 3, only marked for a later removal.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <cstring>

#include "engine/modules/Modules.h"

namespace eng {
namespace {

static_assert(CryptoModule::kBlockBytes == AES_BLOCK_SIZE);

void Cbc256(const unsigned char* key, const unsigned char* iv, const unsigned char* in, unsigned char* out, size_t size,
            bool encrypt) {
    AES_KEY schedule;
    if (encrypt)
        AES_set_encrypt_key(key, 256, &schedule);
    else
        AES_set_decrypt_key(key, 256, &schedule);
    unsigned char chain[CryptoModule::kBlockBytes];  // the block functions write the chain back
    std::memcpy(chain, iv, sizeof chain);
    AES_cbc_encrypt(in, out, size, &schedule, chain, encrypt ? AES_ENCRYPT : AES_DECRYPT);
}

const CryptoModule kCrypto{Cbc256};

}  // namespace
}  // namespace eng

extern "C" const eng::CryptoModule* tobrel_crypto_module() { return &eng::kCrypto; }
