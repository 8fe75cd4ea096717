// The cipher module's entry point: AES from Nettle. Nettle picks the processor's AES
// instructions when it has them, and a process maps and binds the small library in a fraction
// of what OpenSSL's libcrypto takes, with no provider to set up before the first block.
#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <cstring>

#include "engine/modules/Modules.h"

namespace eng {
namespace {

static_assert(CryptoModule::kBlockBytes == AES_BLOCK_SIZE);

// Deciphering goes through the generic chain, which takes the block function in this shape.
void DecryptBlocks(const void* schedule, size_t size, uint8_t* out, const uint8_t* in) {
    aes256_decrypt(static_cast<const aes256_ctx*>(schedule), size, out, in);
}

void Cbc256(const unsigned char* key, const unsigned char* iv, const unsigned char* in, unsigned char* out, size_t size,
            bool encrypt) {
    aes256_ctx schedule;
    uint8_t chain[CryptoModule::kBlockBytes];  // the chaining functions write the chain back
    std::memcpy(chain, iv, sizeof chain);
    if (encrypt) {
        aes256_set_encrypt_key(&schedule, key);
        cbc_aes256_encrypt(&schedule, chain, size, out, in);
    } else {
        aes256_set_decrypt_key(&schedule, key);
        cbc_decrypt(&schedule, DecryptBlocks, AES_BLOCK_SIZE, chain, size, out, in);
    }
}

const CryptoModule kCrypto{Cbc256};

}  // namespace
}  // namespace eng

extern "C" const eng::CryptoModule* tobrel_crypto_module() { return &eng::kCrypto; }
