#pragma once
// Applies the online configuration sheet to GameConfig: fetched at most once per clock hour and
// cached in the preferences ("GameConfigStringData", "LoadGameConfigTime"); within the hour every
// start applies the cached text. The sheet is outside input: rows of "Config" and "Value", unknown
// keys ignored, values parsed strictly (no NaN or infinity) and clamped to the ranges in
// content/config/GameConfigSheet.json before they become ints. A failed fetch, or a reply that
// applies nothing, keeps the cached sheet and applies it instead.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SceneSingleton.h"

namespace eng {
class WallClock;
}

class GameConfigDownloader : public SceneSingleton<GameConfigDownloader> {
public:
    using Row = std::unordered_map<std::string, std::string>;

    static constexpr const char* kTextKey = "GameConfigStringData";
    static constexpr const char* kTimeKey = "LoadGameConfigTime";
    static constexpr const char* kLimitsPath = "config/GameConfigSheet.json";

    void OnCreate() override;

    // Fetches when the clock hour differs from the stored one (either way), else applies the cache.
    void StartLoadGameConfig();
    // Applies every row with both columns, in order; returns how many rows changed a value.
    int SetGameConfig(std::string_view text);
    // The table reader's line and cell rules, values kept as text; none without text.
    static std::optional<std::vector<Row>> ParseData(std::optional<std::string_view> text);
    // Applies one key; false for an unknown key, a value that is not a finite number, or no limits.
    bool CheckConfig(const std::string& key, const std::string& value);

    // Hours from 2019-01-01 00:00 to now, both read as local wall-clock times.
    static int ConfigHour(const eng::WallClock& clock);

private:
    struct Range {
        double lo = 0, hi = 0;
        bool set = false;
    };
    void OnSheetFetched(std::optional<std::string> text, int hour);
    void ApplyCached();
    bool Usable(std::string_view text) const;
    std::optional<int> Clamped(double value, const Range& range, const std::string& key) const;

    size_t maxTextBytes_ = 0;
    Range rankScoreRange_;
    Range maxRankPageRange_;
};
