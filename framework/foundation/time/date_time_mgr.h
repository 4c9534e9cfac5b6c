// The framework's clock: local time and the estimated server time in whole seconds, and dates and durations as texts.
//
// A timestamp counts wall-clock seconds from the local reading of the Unix epoch. It differs from true Unix time while
// the device's UTC offset differs from the one it had in 1970; the server offset absorbs that.
#pragma once

#include "framework/core/singleton/base_mgr.h"
#include "framework/foundation/time/date_time.h"

namespace banyox {

class DateTimeMgr final : public BaseMgr<DateTimeMgr> {
public:
    // The epoch base, fixed at its first use in the process.
    static DateTime StartTimestampDT();

    // Local time minus server time when the server's last arrived, and that server time. Both 0 until then.
    int32_t ServerTimeOffset = 0;
    int64_t ServerTickTimeStamp = 0;

    int64_t GetCurrTimestamp() const;
    std::string GetCurrTimestampInfo() const { return ToText(GetCurrTimestamp()); }
    DateTime GetCurrDateTime() const { return DateTime::Now(); }
    // Whole hours east of UTC, cut toward zero.
    int GetCurrTimeZone() const;

    void SetServerCurrTimestamp(int64_t serverCurrTimeStamp);
    int64_t GetServerCurrTimestamp() const { return GetCurrTimestamp() - ServerTimeOffset; }
    DateTime GetServerCurrDateTime() const { return GetDateTime(GetServerCurrTimestamp()); }

    DateTime GetDateTime(int64_t timeStamp) const { return StartTimestampDT().AddSeconds(timeStamp); }
    double GetTimeStamp(DateTime date) const { return date.SecondsSince(StartTimestampDT()); }
    double GetTimeStampInMilliSecond(DateTime date) const { return GetTimeStamp(date) * 1000; }
    float Millisecond2Second(uint32_t millisecond) const { return static_cast<float>(millisecond) / 1000; }

    // Seconds until the timestamp; negative once it has passed.
    int64_t GetCurrTimeInterval(int64_t timeStamp) const { return timeStamp - GetCurrTimestamp(); }
    int64_t GetServerCurrTimeInterval(int64_t timeStamp) const { return timeStamp - GetServerCurrTimestamp(); }
    // Days until a server time, rounded up; 0 once it has passed.
    int GetInteralDay(uint64_t time) const;

    // The first field is not capped, and the fields of a negative interval are negative.
    void GetIntervalHMS(int64_t interval, int& hour, int& minute, int& second) const;
    void GetIntervalMS(int64_t interval, int& minute, int& second) const;
    // "01:01:01" and "62:05"; the Cn forms have full-width colons.
    std::string GetIntervalHMSTextEn(int64_t interval) const;
    std::string GetIntervalHMSTextCn(int64_t interval) const;
    std::string GetIntervalMSTextEn(int64_t interval) const;
    std::string GetIntervalMSTextCn(int64_t interval) const;

    std::string DateTimeToMMdd(DateTime date) const { return date.ToString("MM/dd"); }
    std::string DateTimeToYYYYMMDD(DateTime time) const { return time.ToString("yyyyMMdd"); }
    std::string DateTimeToSimpleString(DateTime time) const { return time.ToString("yyyy/MM/dd"); }
    std::string DateTimeToString(DateTime time) const { return time.ToString("yyyy/MM/dd HH:mm:ss"); }
    std::string DateTimeToDetailString(DateTime time) const { return time.ToString("yyyy/MM/dd HH:mm:ss:ffff dddd"); }
    // Both take a timestamp.
    std::string GetIntervalDateSimpleString(int64_t interval) const {
        return DateTimeToSimpleString(GetDateTime(interval));
    }
    std::string TimestampToString(int64_t endTimestamp) const { return DateTimeToString(GetDateTime(endTimestamp)); }

    int GetNowYear() const { return DateTime::Now().Year(); }
    int GetNowMonth() const { return DateTime::Now().Month(); }
    int GetNowDay() const { return DateTime::Now().Day(); }
    int GetNowHour() const { return DateTime::Now().Hour(); }
    int GetNowMinute() const { return DateTime::Now().Minute(); }
    int GetNowSecond() const { return DateTime::Now().Second(); }
    int GetNowMillisecond() const { return DateTime::Now().Millisecond(); }
    // The minute, second and millisecond run together, without leading zeros.
    std::string GetMSMTimeUID() const;

    // Of a text that begins "yyyyMMdd". They throw when it is shorter, or has no number or no such date there.
    int GetYearByDateStr(std::string_view dateStr) const;
    int GetMonthByDateStr(std::string_view dateStr) const;
    int GetDayByDateStr(std::string_view dateStr) const;
    DateTime GetDateTimeBy_yyyyMMddStr(std::string_view str) const;

    // Calendar months; the days are ignored.
    int GetMonthDuration(std::string_view oldDate, std::string_view newDate) const;
    int GetMonthDuration(DateTime oldDate, DateTime newDate) const;
    // Both keep the time of day.
    DateTime FirstDayOfMonth(DateTime datetime) const { return datetime.AddDays(1 - datetime.Day()); }
    DateTime LastDayOfMonth(DateTime datetime) const { return FirstDayOfMonth(datetime).AddMonths(1).AddDays(-1); }
};

}  // namespace banyox
