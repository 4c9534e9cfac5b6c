/*
 * Converts between clock readings and timestamps in whole seconds, estimates the server's time,
 * and writes durations as text. Timestamps are counted from the one base in StartTimestampDT.
 * SetServerCurrTimestamp stores how far the local clock is ahead, and later server times are the
 * local timestamp less that offset, so until it is called they equal local time. Durations are
 * split by GetIntervalMS, on which the hour form builds.
 */
#include "framework/foundation/time/date_time_mgr.h"

#include <cmath>

#include "platform/base/text.h"
#include "platform/base/time.h"

namespace banyox {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int kMonthsPerYear = 12;
constexpr std::string_view kDatePattern = "yyyyMMdd";

int DateField(std::string_view dateStr, std::string_view field) {
    // The length check keeps substr inside the text. For "20240315" and "MM" the field is found at
    // 4, so "03" gives 3.
    if (dateStr.size() >= kDatePattern.size()) {
        const auto number = platform::ParseNumber<unsigned>(dateStr.substr(kDatePattern.find(field), field.size()));
        if (number) return static_cast<int>(*number);
    }
    throw Error(Format("\"{0}\" is not a date of the form {1}", dateStr, kDatePattern));
}

std::string WithFullWidthColons(std::string_view text) { return platform::ReplaceAll(text, ":", "："); }

}  // namespace

DateTime DateTimeMgr::StartTimestampDT() {
    // GetTimeStamp and GetDateTime undo each other only because both use this same base.
    static const DateTime base = DateTime::LocalAt(0);
    return base;
}

int64_t DateTimeMgr::GetCurrTimestamp() const { return static_cast<int64_t>(GetTimeStamp(DateTime::Now())); }

int DateTimeMgr::GetCurrTimeZone() const {
    // An offset of 19800 seconds, five and a half hours, gives 5.
    return platform::WallClock::UtcOffsetSeconds(platform::WallClock::UnixSeconds()) / kSecondsPerHour;
}

// With local time 1000 and server time 940 the offset is 60; when the local clock reads 1010, the
// server time is taken as 950.
void DateTimeMgr::SetServerCurrTimestamp(int64_t serverCurrTimeStamp) {
    ServerTickTimeStamp = serverCurrTimeStamp;
    // Unsigned, so that an absurd server time wraps instead of overflowing.
    ServerTimeOffset = static_cast<int32_t>(static_cast<uint64_t>(GetCurrTimestamp()) - serverCurrTimeStamp);
}

int DateTimeMgr::GetInteralDay(uint64_t time) const {
    const int64_t seconds = GetServerCurrTimeInterval(static_cast<int64_t>(time));
    // The division is done in floating point so that ceil has a fraction to round up: 86400
    // seconds give 1 day and 90000 give 2.
    return seconds <= 0 ? 0 : static_cast<int>(std::ceil(static_cast<float>(seconds) / kSecondsPerDay));
}

void DateTimeMgr::GetIntervalHMS(int64_t interval, int& hour, int& minute, int& second) const {
    // Leaves the whole duration in minutes, so the hours must be taken out before the remainder
    // overwrites them. 3725 seconds give 62 and 5, then 1, 2 and 5.
    GetIntervalMS(interval, minute, second);
    hour = minute / kMinutesPerHour;
    minute %= kMinutesPerHour;
}

void DateTimeMgr::GetIntervalMS(int64_t interval, int& minute, int& second) const {
    // Division cuts toward zero, so -65 becomes -1 and -5.
    minute = static_cast<int>(interval / kSecondsPerMinute);
    second = static_cast<int>(interval % kSecondsPerMinute);
}

std::string DateTimeMgr::GetIntervalHMSTextEn(int64_t interval) const {
    int hour = 0, minute = 0, second = 0;
    GetIntervalHMS(interval, hour, minute, second);
    return Format("{0:00}:{1:00}:{2:00}", hour, minute, second);
}

std::string DateTimeMgr::GetIntervalMSTextEn(int64_t interval) const {
    int minute = 0, second = 0;
    GetIntervalMS(interval, minute, second);
    return Format("{0:00}:{1:00}", minute, second);
}

std::string DateTimeMgr::GetIntervalHMSTextCn(int64_t interval) const {
    return WithFullWidthColons(GetIntervalHMSTextEn(interval));
}

std::string DateTimeMgr::GetIntervalMSTextCn(int64_t interval) const {
    return WithFullWidthColons(GetIntervalMSTextEn(interval));
}

std::string DateTimeMgr::GetMSMTimeUID() const {
    // One reading serves the three fields, so they belong to the same moment.
    const DateTime now = DateTime::Now();
    return Format("{0}{1}{2}", now.Minute(), now.Second(), now.Millisecond());
}

int DateTimeMgr::GetYearByDateStr(std::string_view dateStr) const { return DateField(dateStr, "yyyy"); }
int DateTimeMgr::GetMonthByDateStr(std::string_view dateStr) const { return DateField(dateStr, "MM"); }
int DateTimeMgr::GetDayByDateStr(std::string_view dateStr) const { return DateField(dateStr, "dd"); }

DateTime DateTimeMgr::GetDateTimeBy_yyyyMMddStr(std::string_view str) const {
    // Parse wants text and pattern equally long, so anything after the eighth character is cut
    // off; a shorter text goes through and makes Parse throw.
    return DateTime::Parse(str.substr(0, kDatePattern.size()), kDatePattern);
}

int DateTimeMgr::GetMonthDuration(std::string_view oldDate, std::string_view newDate) const {
    return GetMonthDuration(GetDateTimeBy_yyyyMMddStr(oldDate), GetDateTimeBy_yyyyMMddStr(newDate));
}

int DateTimeMgr::GetMonthDuration(DateTime oldDate, DateTime newDate) const {
    // From December 2023 to January 2024 this is 12 + 1 - 12 = 1. The result is negative when
    // `newDate` lies in an earlier month.
    return (newDate.Year() - oldDate.Year()) * kMonthsPerYear + newDate.Month() - oldDate.Month();
}

}  // namespace banyox
