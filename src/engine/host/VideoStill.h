#pragma once
// The desktop plays no video: a video banner is shown as its first picture, when the file
// carries one the game can read without a video decoder (the first frame of a Motion-JPEG
// video, a cover picture stored in the file). Videos of other kinds show a placeholder.
#include <filesystem>
#include <optional>

namespace eng {

class VideoStill {
public:
    // Writes the first embedded PNG or JPEG picture of the video beside `stillBase` (adding
    // ".png" or ".jpg") and returns its path; none when the video holds no such picture.
    static std::optional<std::filesystem::path> Extract(const std::filesystem::path& video,
                                                        const std::filesystem::path& stillBase);
};

}  // namespace eng
