/*
 * Converts between clock times and Unix seconds and turns second counts into padded texts.
 */
#include "game/app/common/date_utils.h"

#include "platform/base/time.h"

namespace tarvok::DateUtils {
namespace {

using platform::WallClock;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Each helper drops the larger units before dividing: 93784 seconds give "02" hours, "03" minutes
// and "04" seconds, with the whole day left out.
std::string Hours(int diff) { return FixZero(diff % kDay / kHour); }
std::string Minutes(int diff) { return FixZero(diff % kHour / kMinute); }
std::string Seconds(int diff) { return FixZero(diff % kMinute); }

}  // namespace

int64_t GetNowClientTime() { return WallClock::UnixSeconds(); }

int64_t ConvertDateTimeInt(DateTime time) {
    // Seconds on the local clock, not yet UTC: with an offset of 7200, a reading of 10000 ends as
    // 2800.
    const auto local = static_cast<int64_t>(time.SecondsSince(DateTime()));
    // The offset belongs to the moment that is being looked for; the first guess is near enough to find it.
    return local - WallClock::UtcOffsetSeconds(local - WallClock::UtcOffsetSeconds(local));
}

// `LocalAt` takes milliseconds, hence the factor.
DateTime GetTime(int64_t timeStamp) { return DateTime::LocalAt(timeStamp * 1000); }

int GetNowHourTimeStamp() { return DateTime::Now().Hour() * kHour; }
int GetNowMinuteTimeStamp() { return DateTime::Now().Minute() * kMinute; }
int GetNowSecondTimeStamp() { return DateTime::Now().Second(); }

int GetNowTimeStampFromZeroOClock() {
    // Read once, so the time and its midnight belong to the same day.
    const DateTime now = DateTime::Now();
    return static_cast<int>(now.SecondsSince(now.Date()));
}

std::string FixZero(int num) { return (num <= 9 ? "0" : "") + ToText(num); }

std::string GetTimeDiff(int diff) { return diff < 0 ? "0" : Hours(diff) + ":" + GetTimeDiffMinuteAndSecond(diff); }
std::string GetTimeDiffMinuteAndSecond(int diff) { return diff < 0 ? "0" : Minutes(diff) + ":" + Seconds(diff); }

// The largest unit reached picks the form, so 3600 gives "01时00分00秒". The day form leaves out
// seconds and doesn't pad the days. Zero and negative values come out as the bare number.
std::string GetTimeDiffShowAll(int diff) {
    if (diff >= kDay) return Format("{0}天{1}时{2}分", diff / kDay, Hours(diff), Minutes(diff));
    if (diff >= kHour) return Format("{0}时{1}分{2}秒", Hours(diff), Minutes(diff), Seconds(diff));
    if (diff >= kMinute) return Format("{0}分{1}秒", Minutes(diff), Seconds(diff));
    return diff > 0 ? Seconds(diff) + "秒" : ToText(diff);
}

}  // namespace tarvok::DateUtils
