/*
 * Reads the RIFF header, then steps from chunk to chunk until the data chunk, whose size over the
 * byte rate from the fmt chunk is the length. The fmt chunk has to come first, otherwise the
 * result is 0.
 */
#include "engine/audio/WavLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

uint32_t Le32(const char* p) {
    // Plain char may be signed, and bytes from 0x80 up would then spread sign bits over the
    // others.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24);
}

}  // namespace

float WavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    char head[8];
    // Walk the chunks; a bounded count keeps a malformed file from looping forever.
    for (int i = 0; i < 64 && in.read(head, 8); ++i) {
        const uint32_t size = Le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
            char fmt[16];
            if (!in.read(fmt, 16)) return 0;
            byteRate = Le32(fmt + 8);
            // Chunks are padded to an even size: with size 17, 16 bytes are read and 2 skipped.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.0f;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace eng
