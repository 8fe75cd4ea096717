/*
 * Brings online values into GameConfig, either from a fresh sheet or from the text cached in the
 * preferences. OnCreate must read the limits first, because without them no text is usable and no
 * ranged key is applied. StartLoadGameConfig then picks the source by the hour, and both ways meet
 * in SetGameConfig, which parses the rows and hands each key and value to CheckConfig. A fetched
 * text replaces the cache only after at least one of its rows was accepted.
 */
#include "data/config/GameConfigDownloader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

#include "data/tables/CSVReader.h"
#include "data/config/GameConfig.h"
#include "data/config/GoogleSheetLoader.h"
#include "engine/scene/Templates.h"
#include "engine/store/Prefs.h"
#include "engine/time/WallClock.h"

namespace {

struct RankKey {
    const char* key;
    GameMode mode;
    int playerCount;
};

// Maps sheet keys to the arguments of SetRankScore. The count matters only for the tag match; the
// 0 of the other modes is ignored by the search.
constexpr RankKey kRankKeys[] = {
    {"RankScore_Mode_Battle", GameMode::Mode_Battle, 0},
    {"RankScore_Mode_WorldTour", GameMode::Mode_WorldTour, 0},
    {"RankScore_Mode_TagMatch2VS2", GameMode::Mode_TagMatch, 2},
    {"RankScore_Mode_TagMatch3VS3", GameMode::Mode_TagMatch, 3},
    {"RankScore_Mode_TagMatch4VS4", GameMode::Mode_TagMatch, 4},
    {"RankScore_Mode_TagMatch5VS5", GameMode::Mode_TagMatch, 5},
    {"RankScore_Mode_TagMatch6VS6", GameMode::Mode_TagMatch, 6},
    {"RankScore_Mode_TagMatch7VS7", GameMode::Mode_TagMatch, 7},
    {"RankScore_Mode_TagMatch8VS8", GameMode::Mode_TagMatch, 8},
    {"RankScore_Mode_TagMatch9VS9", GameMode::Mode_TagMatch, 9},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The whole text as one finite decimal number (blanks around it allowed); nothing otherwise.
std::optional<double> StrictNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    // from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    // The end check refuses trailing text such as "12abc", and isfinite refuses "inf" and "nan",
    // which from_chars does parse. "1e3" is accepted as 1000.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// May fill lo and hi and still return false, so the bounds count only when the result is true.
bool ReadRange(const nlohmann::json& ranges, const char* key, double& lo, double& hi) {
    if (!ranges.is_object() || !ranges.contains(key)) return false;
    const auto& r = ranges[key];
    if (!r.is_array() || r.size() != 2 || !r[0].is_number() || !r[1].is_number()) return false;
    lo = r[0].get<double>();
    hi = r[1].get<double>();
    // Bounds inside the int range are what lets Clamped convert its result to int.
    return lo <= hi && lo >= INT32_MIN && hi <= INT32_MAX;
}

}  // namespace

void GameConfigDownloader::OnCreate() {
    SceneSingleton<GameConfigDownloader>::OnCreate();
    bool ok = false;
    const nlohmann::json limits = eng::LoadContentJson(kLimitsPath, &ok);
    // Leaving here keeps maxTextBytes_ at 0 and both ranges unset, so Usable refuses every text.
    if (!ok || !limits.is_object()) return;
    if (limits.contains("maxTextBytes") && limits["maxTextBytes"].is_number_unsigned())
        maxTextBytes_ = limits["maxTextBytes"].get<size_t>();
    const nlohmann::json ranges = limits.value("ranges", nlohmann::json::object());
    rankScoreRange_.set = ReadRange(ranges, "RankScore", rankScoreRange_.lo, rankScoreRange_.hi);
    maxRankPageRange_.set = ReadRange(ranges, "MaxRankPage", maxRankPageRange_.lo, maxRankPageRange_.hi);
    if (!rankScoreRange_.set || !maxRankPageRange_.set) eng::Log::Error("GameConfigDownloader: bad ranges in limits");
}

void GameConfigDownloader::StartLoadGameConfig() {
    const int stored = eng::Prefs::Current().GetInt(kTimeKey, 0);
    // The hour is taken at the request and stored with the reply. A reply that comes in after the
    // hour has turned still stores the old one, so the next start fetches again.
    const int hour = ConfigHour(world().clock());
    if (hour == stored) {
        ApplyCached();
        return;
    }
    // The weak reference turns the reply into a no-op once this object is gone; the hour is then
    // not stored either.
    eng::WeakRef<GameConfigDownloader> self(this);
    GoogleSheetLoader::instance()->LoadData([self, hour](std::optional<std::string> text) {
        if (self) self->OnSheetFetched(std::move(text), hour);
    });
}

// The hour is stored even when the fetch failed, so a failing sheet is asked once an hour at most.
void GameConfigDownloader::OnSheetFetched(std::optional<std::string> text, int hour) {
    eng::PrefsStore& prefs = eng::Prefs::Current();
    // The order matters: the size is checked before any parsing, and SetGameConfig already applies
    // the values while it counts them.
    if (text && Usable(*text) && SetGameConfig(*text) > 0) {
        prefs.SetString(kTextKey, *text);
    } else {
        eng::Log::Warning("GameConfigDownloader: the sheet gave no values, keeping the cached one");
        ApplyCached();
    }
    prefs.SetInt(kTimeKey, hour);
}

void GameConfigDownloader::ApplyCached() {
    const std::string cached = eng::Prefs::Current().GetString(kTextKey);
    // The cached text passes the size check again, since the limit may be lower than when it was
    // stored.
    if (!cached.empty() && Usable(cached)) SetGameConfig(cached);
}

bool GameConfigDownloader::Usable(std::string_view text) const { return !text.empty() && text.size() <= maxTextBytes_; }

int GameConfigDownloader::SetGameConfig(std::string_view text) {
    const auto rows = ParseData(text);
    if (!rows) return 0;
    int applied = 0;
    // Rows apply in sheet order, so a later row with the same key overwrites an earlier one. A
    // refused row does not stop the rest.
    for (const Row& row : *rows) {
        const auto key = row.find("Config");
        const auto value = row.find("Value");
        if (key != row.end() && value != row.end() && CheckConfig(key->second, value->second)) ++applied;
    }
    return applied;
}

std::optional<std::vector<GameConfigDownloader::Row>> GameConfigDownloader::ParseData(
    std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::vector<Row> rows;
    const auto lines = CSVReader::SplitLines(*text);
    // A header alone gives an empty list, which differs from the nullopt for no text;
    // SetGameConfig returns 0 for both.
    if (lines.size() < 2) return rows;
    const auto header = CSVReader::SplitCells(lines[0]);
    for (size_t l = 1; l < lines.size(); ++l) {
        const auto cells = CSVReader::SplitCells(lines[l]);
        if (cells.empty() || cells[0].empty()) break;  // a blank line ends the sheet
        Row row;
        // Cells beyond the header are dropped. A row that is too short lacks the later keys, and
        // SetGameConfig skips it if "Value" is among them.
        const size_t n = std::min(header.size(), cells.size());
        // Only values go through CleanCell; header names are used just as they were split, and
        // they must equal "Config" and "Value" exactly. Of two columns with the same name, the
        // last wins.
        for (size_t j = 0; j < n; ++j) row[std::string(header[j])] = CSVReader::CleanCell(cells[j]);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool GameConfigDownloader::CheckConfig(const std::string& key, const std::string& value) {
    // Parsed before the key is looked at, so "true" is refused even for UseGifShare, which needs a
    // number.
    const std::optional<double> number = StrictNumber(value);
    if (!number) return false;
    GameConfig& config = *GameConfig::instance();
    for (const RankKey& k : kRankKeys) {
        if (key != k.key) continue;
        const auto score = Clamped(*number, rankScoreRange_, key);
        if (score) config.SetRankScore(k.mode, k.playerCount, *score);
        return score.has_value();
    }
    if (key == "MaxRankPage") {
        const auto pages = Clamped(*number, maxRankPageRange_, key);
        if (pages) config.RankingMaxPage(*pages);
        return pages.has_value();
    }
    if (key == "UseGifShare") {
        // Exactly 1 switches sharing on; any other finite number, such as 0 or 2, switches it off.
        // No range is needed.
        config.IsUseGifShare(*number == 1.0);
        return true;
    }
    return false;
}

// Clamped as a double first, so the conversion to int is always defined; then truncated.
std::optional<int> GameConfigDownloader::Clamped(double value, const Range& range, const std::string& key) const {
    if (!range.set) return std::nullopt;
    if (value < range.lo || value > range.hi)
        eng::Log::Warning("GameConfigDownloader: " + key + " out of range, clamped");
    // With a range of 0 to 50, 72.8 becomes 50 and 12.9 becomes 12.
    return static_cast<int>(std::trunc(std::clamp(value, range.lo, range.hi)));
}

int GameConfigDownloader::ConfigHour(const eng::WallClock& clock) {
    const double epoch = eng::kGameEpochCalendarSeconds;
    // Uses the offset in force at the epoch itself, not the present one, so a later change of
    // offset does not move the starting point.
    const double localEpoch = epoch + clock.UtcOffsetAt(epoch);
    const double seconds = std::trunc(clock.LocalCalendarNow() - localEpoch);
    const double clampedSeconds = std::clamp(seconds, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    // Integer division drops the started hour: 7199 seconds give 1 and 7200 give 2. The clamp
    // before it keeps the conversion to int defined for a clock set very far away.
    return static_cast<int>(clampedSeconds) / 3600;
}
