/*
 * Reads the machine's clock and time zone, and turns calendar dates into seconds so that a fake
 * clock can be set to a local date.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace eng {

double SystemWallClock::UnixNow() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::UtcOffsetAt(double unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int64_t DaysFromCivil(int y, int m, int d) {
    // Years run from March, so a leap day comes last: 1970-01-01 becomes year 1969 with era 4, yoe
    // 369, doy 306, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void FakeWallClock::SetLocal(int year, int month, int day, int hour, int minute, double second) {
    const double calendar = static_cast<double>(DaysFromCivil(year, month, day)) * 86400.0 +
                            hour * 3600.0 + minute * 60.0 + second;
    // Uses the offset held now; a later SetUtcOffset moves the local reading.
    now_ = calendar - offset_;
}

}  // namespace eng
