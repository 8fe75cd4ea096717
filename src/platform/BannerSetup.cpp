/*
 * Turns the downloaded or cached set-up text into shared banner records, and checks the names
 * under which media may be stored. Parse splits the text with Lines, reads numbers with ReadInt
 * and fills the result as it walks, so a walk that stops early still returns the banners filed so
 * far.
 */
#include "platform/BannerSetup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/store/DataFolder.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Accepts a whole number only: " +2 " gives 2, while "2x", an empty text or a value too large for
// int gives none.
std::optional<int> ReadInt(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// The result holds at least one line, even for empty text, so Parse may take front() unchecked.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string line(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(std::move(line));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

std::string BannerSetup::LastSegment(std::string_view url) {
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool BannerSetup::IsAllowedMediaName(std::string_view name) {
    if (!eng::IsPlainFileName(name)) return false;
    // The match is case-sensitive, and the length test refuses a bare ".png".
    for (std::string_view ext : {".png", ".jpg", ".mp4", ".avi"})
        if (name.size() > ext.size() && name.ends_with(ext)) return true;
    return false;
}

BannerSetup BannerSetup::Parse(std::string_view text) {
    BannerSetup setup;
    const auto lines = Lines(text);
    const auto version = ReadInt(lines.front());
    if (!version || *version != 1) return setup;
    setup.accepted = true;
    std::shared_ptr<BannerInfo> current;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        switch ((i - 1) % 3) {
            case 0: {
                const auto type = ReadInt(line);
                if (!type) {
                    setup.badLine = true;
                    return setup;
                }
                current = std::make_shared<BannerInfo>();
                current->bannerType = *type;
                break;
            }
            case 1:
                if (!current) {
                    setup.badLine = true;
                    return setup;
                }
                current->url = line;
                // The same shared object goes into withMedia here and into a type list below, so a
                // change made through one list shows in the other.
                setup.withMedia.push_back(current);
                break;
            case 2:
                if (!current) {
                    setup.badLine = true;
                    return setup;
                }
                current->productID = line;
                if (current->bannerType == 1) setup.bannerList.push_back(current);
                else if (current->bannerType == 2) setup.bannerListCustom.push_back(current);
                break;
        }
    }
    return setup;
}
