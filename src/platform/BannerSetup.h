#pragma once
// The banner set-up text ("banner.txt", also the cache): line 0 the version 1, then lines in
// threes by position (type, media address, product id). A "\r" is dropped from every line; an
// empty line is skipped but keeps its place. A product-id line files the banner (type 1 or 2).
// A type line that is not a number, or a media or product line before any type line, stops the
// walk there; what was filed before stays.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BannerInfo.h"

struct BannerSetup {
    bool accepted = false;  // line 0 reads as 1
    bool badLine = false;   // the walk stopped early
    std::vector<std::shared_ptr<BannerInfo>> bannerList;        // type 1, in file order
    std::vector<std::shared_ptr<BannerInfo>> bannerListCustom;  // type 2
    // Every banner whose media line was walked, in file order (filed or not): the downloads.
    std::vector<std::shared_ptr<BannerInfo>> withMedia;

    static BannerSetup Parse(std::string_view text);
    // The part of an address after its last "/".
    static std::string LastSegment(std::string_view url);
    // A name the banner folder takes: plain, ending in .png, .jpg, .mp4 or .avi.
    static bool IsAllowedMediaName(std::string_view name);
};
