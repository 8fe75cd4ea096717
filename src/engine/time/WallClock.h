#pragma once
// The wall clock behind every stored time. Injectable so tests pin dates and time zones.
#include <cstdint>

namespace eng {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual double UnixNow() const = 0;
    // Local time minus UTC, in seconds, at the given instant (moves with daylight saving).
    virtual int UtcOffsetAt(double unixSeconds) const = 0;

    // Seconds as plain calendar values: what a wall clock shows, local or UTC.
    double LocalCalendarNow() const { return UnixNow() + UtcOffsetAt(UnixNow()); }
    double UtcCalendarNow() const { return UnixNow(); }
};

// The machine's clock and time zone.
class SystemWallClock final : public WallClock {
public:
    double UnixNow() const override;
    int UtcOffsetAt(double unixSeconds) const override;
};

// The machine's clock moved by a fixed number of seconds: a test starts the game "some hours
// later" with it (tobrel --clock-offset).
class ShiftedWallClock final : public WallClock {
public:
    explicit ShiftedWallClock(double seconds) : shift_(seconds) {}
    double UnixNow() const override { return system_.UnixNow() + shift_; }
    int UtcOffsetAt(double unixSeconds) const override { return system_.UtcOffsetAt(unixSeconds); }

private:
    SystemWallClock system_;
    double shift_;
};

// A clock that moves only when told to (or with the frames, when asked).
class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(double unixSeconds = 1577836800.0, int utcOffsetSeconds = 0)
        : now_(unixSeconds), offset_(utcOffsetSeconds) {}
    double UnixNow() const override { return now_; }
    int UtcOffsetAt(double) const override { return offset_; }

    void SetUnix(double unixSeconds) { now_ = unixSeconds; }
    void SetUtcOffset(int seconds) { offset_ = seconds; }
    // Sets the clock so that local calendar time reads the given date and time.
    void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
    int offset_;
};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day);

// 2019-01-01 00:00:00 as calendar seconds since 1970-01-01: the epoch of all stored times.
inline constexpr double kGameEpochCalendarSeconds = 1546300800.0;

}  // namespace eng
