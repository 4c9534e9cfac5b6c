// A reading of a wall clock: a calendar date and a time of day to the millisecond, with no time zone attached.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/prelude.h"

namespace banyox {

// Covers the years 1 to 9999; arithmetic stops at either end.
class DateTime {
public:
    // 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    // Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // What the device's clock shows, now or at a Unix time.
    static DateTime Now();
    static DateTime LocalAt(int64_t unixMilliseconds);

    int Year() const;
    int Month() const;      // From 1.
    int Day() const;        // From 1.
    int DayOfWeek() const;  // 0 is Sunday.
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // The same day at 00:00:00.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    // Negative when `other` is later.
    double SecondsSince(DateTime other) const {
        return static_cast<double>(milliseconds_ - other.milliseconds_) / 1000;
    }

    // yyyy, MM, MMM (Jan), dd, dddd (Monday), HH, hh (01 to 12), mm, ss and ffff (the fraction); the rest is copied.
    std::string ToString(std::string_view pattern) const;
    // For a pattern of yyyy, MM, dd, HH, hh, mm, ss and plain characters. Throws when the text does not match it.
    static DateTime Parse(std::string_view text, std::string_view pattern);

    // As "yyyy/MM/dd hh:mm:ss": an afternoon is written like the morning, as the peers expect.
    Json ToJson() const;
    void ReadJson(const Json& json);

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds_ = 0;
};

}  // namespace banyox
