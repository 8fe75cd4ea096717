/*
 * Loads the whole video into memory, searches its raw bytes for picture markers without parsing
 * the container, and writes the bytes between them out unchanged.
 */
#include "engine/host/VideoStill.h"

#include <string_view>

#include "engine/store/Files.h"

namespace eng {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kPngEnd("IEND", 4);
constexpr std::string_view kJpegStart("\xff\xd8\xff", 3);
constexpr std::string_view kJpegEnd("\xff\xd9", 2);

struct Found {
    // A begin of npos means nothing was found; it also lets a JPEG at any offset count as earlier.
    size_t begin = std::string_view::npos, end = 0;
    const char* extension = "";
};

Found FirstPicture(std::string_view bytes) {
    Found best;
    if (size_t png = bytes.find(kPngSignature); png != std::string_view::npos) {
        // The end takes in the four letters and the four-byte checksum that follows them: a match
        // at 100 ends the picture at 108. A file cut off before that yields no PNG.
        if (size_t iend = bytes.find(kPngEnd, png); iend != std::string_view::npos && iend + 8 <= bytes.size())
            best = {png, iend + 8, ".png"};
    }
    // The earlier picture wins, but a JPEG with no end marker leaves a PNG found above in place.
    if (size_t jpg = bytes.find(kJpegStart); jpg != std::string_view::npos && jpg < best.begin) {
        if (size_t eoi = bytes.find(kJpegEnd, jpg + 3); eoi != std::string_view::npos) best = {jpg, eoi + 2, ".jpg"};
    }
    return best;
}

}  // namespace

std::optional<std::filesystem::path> VideoStill::Extract(const std::filesystem::path& video,
                                                         const std::filesystem::path& stillBase) {
    const auto bytes = ReadWholeFile(video);
    if (!bytes) return std::nullopt;
    const Found f = FirstPicture(*bytes);
    if (f.begin == std::string_view::npos) return std::nullopt;
    std::filesystem::path out = stillBase;
    // Appends to the name rather than replacing an extension it already has.
    out += f.extension;
    if (!WriteWholeFile(out, std::string_view(*bytes).substr(f.begin, f.end - f.begin))) return std::nullopt;
    return out;
}

}  // namespace eng
