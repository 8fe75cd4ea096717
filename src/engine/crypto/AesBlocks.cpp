#include "engine/crypto/AesBlocks.h"

// The portable path uses OpenSSL's block functions, not its EVP layer: EVP's first use loads
// OpenSSL's configuration and builds every algorithm of its default provider, which costs a
// headless match more than all its saved records together. The block functions are still part of
// OpenSSL 3, only marked for a later removal.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#if defined(__x86_64__) || defined(__i386__)
#define TOBREL_AES_WIDE 1
#include <immintrin.h>
#endif

namespace eng::aes {

#ifdef TOBREL_AES_WIDE
namespace {

constexpr int kRounds = 14;

#define WIDE __attribute__((target("aes,sse2")))

// One step of the AES-256 key schedule: the next even round key from the last two.
WIDE __m128i NextEven(__m128i even, __m128i assist) {
    assist = _mm_shuffle_epi32(assist, 0xff);
    __m128i t = _mm_slli_si128(even, 4);
    even = _mm_xor_si128(even, t);
    t = _mm_slli_si128(t, 4);
    even = _mm_xor_si128(even, t);
    t = _mm_slli_si128(t, 4);
    even = _mm_xor_si128(even, t);
    return _mm_xor_si128(even, assist);
}

// The next odd round key, from the even one just made and the last odd one.
WIDE __m128i NextOdd(__m128i even, __m128i odd) {
    const __m128i assist = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(even, 0x00), 0xaa);
    __m128i t = _mm_slli_si128(odd, 4);
    odd = _mm_xor_si128(odd, t);
    t = _mm_slli_si128(t, 4);
    odd = _mm_xor_si128(odd, t);
    t = _mm_slli_si128(t, 4);
    odd = _mm_xor_si128(odd, t);
    return _mm_xor_si128(odd, assist);
}

WIDE void EncryptionKeys(const unsigned char* key, __m128i keys[kRounds + 1]) {
    __m128i even = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    __m128i odd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16));
    keys[0] = even;
    keys[1] = odd;
    // The round constant must be an immediate, so the seven steps are written out.
    keys[2] = even = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x01));
    keys[3] = odd = NextOdd(even, odd);
    keys[4] = even = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x02));
    keys[5] = odd = NextOdd(even, odd);
    keys[6] = even = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x04));
    keys[7] = odd = NextOdd(even, odd);
    keys[8] = even = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x08));
    keys[9] = odd = NextOdd(even, odd);
    keys[10] = even = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x10));
    keys[11] = odd = NextOdd(even, odd);
    keys[12] = even = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x20));
    keys[13] = odd = NextOdd(even, odd);
    keys[14] = NextEven(even, _mm_aeskeygenassist_si128(odd, 0x40));
}

}  // namespace

bool HasWideInstructions() {
    static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
    return has;
}

WIDE void EncryptWide(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes) {
    __m128i keys[kRounds + 1];
    EncryptionKeys(key, keys);
    __m128i chain = _mm_setzero_si128();
    for (size_t at = 0; at < bytes; at += kBlockBytes) {
        __m128i x = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at)), chain);
        x = _mm_xor_si128(x, keys[0]);
        for (int r = 1; r < kRounds; ++r) x = _mm_aesenc_si128(x, keys[r]);
        chain = _mm_aesenclast_si128(x, keys[kRounds]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), chain);
    }
}

WIDE void DecryptWide(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes) {
    __m128i keys[kRounds + 1];
    EncryptionKeys(key, keys);
    // The equivalent inverse cipher: the round keys backwards, the middle ones mixed back.
    __m128i back[kRounds + 1];
    back[0] = keys[kRounds];
    for (int r = 1; r < kRounds; ++r) back[r] = _mm_aesimc_si128(keys[kRounds - r]);
    back[kRounds] = keys[0];
    __m128i chain = _mm_setzero_si128();
    for (size_t at = 0; at < bytes; at += kBlockBytes) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        __m128i x = _mm_xor_si128(block, back[0]);
        for (int r = 1; r < kRounds; ++r) x = _mm_aesdec_si128(x, back[r]);
        x = _mm_aesdeclast_si128(x, back[kRounds]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_xor_si128(x, chain));
        chain = block;
    }
}

#else
// Other processors: no wide path; HasWideInstructions() says so and nothing calls these.
bool HasWideInstructions() { return false; }
void EncryptWide(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes) {
    EncryptPortable(key, in, out, bytes);
}
void DecryptWide(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes) {
    DecryptPortable(key, in, out, bytes);
}
#endif

void EncryptPortable(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes) {
    AES_KEY schedule;
    AES_set_encrypt_key(key, static_cast<int>(kKeyBytes * 8), &schedule);
    unsigned char iv[kBlockBytes] = {};
    AES_cbc_encrypt(in, out, bytes, &schedule, iv, AES_ENCRYPT);
}

void DecryptPortable(const unsigned char* key, const unsigned char* in, unsigned char* out, size_t bytes) {
    AES_KEY schedule;
    AES_set_decrypt_key(key, static_cast<int>(kKeyBytes * 8), &schedule);
    unsigned char iv[kBlockBytes] = {};
    AES_cbc_encrypt(in, out, bytes, &schedule, iv, AES_DECRYPT);
}

}  // namespace eng::aes
