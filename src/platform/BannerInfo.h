#pragma once
// One house banner of the set-up file.
#include <optional>
#include <string>

struct BannerInfo {
    int bannerType = 0;  // 1 start-up full-screen banner, 2 lobby video banner
    std::string url;
    // The local copy's name in the banner folder; unset until downloaded (or read from the
    // cache), empty when the download could not be stored.
    std::optional<std::string> fileName;
    std::string productID;
};
