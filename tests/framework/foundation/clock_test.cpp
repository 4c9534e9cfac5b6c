/*
 * Checks server time, time zones, durations and calendar helpers against a simulated device clock.
 * The tests shift that clock or its UTC offset and then ask the shared DateTimeMgr instance, which
 * remembers the last server answer and the zone of its first use. The order of the calls is
 * therefore part of what is tested.
 */
#include <gmock/gmock.h>

#include "framework/foundation/time/date_time_mgr.h"
#include "platform/base/time.h"
#include "tests/support/support.h"

namespace banyox {
namespace {

using platform::WallClock;
using test::kStartTime;

TEST(DateTimeMgr, ServerTimeFollowsTheDeviceBetweenAnswers) {
    DateTimeMgr& clock = DateTimeMgr::Instance();
    EXPECT_EQ(clock.GetServerCurrTimestamp(), kStartTime);
    clock.SetServerCurrTimestamp(kStartTime - 120);
    WallClock::Shift(10);
    // The offset is device time minus server time at the answer. Ten seconds later the server
    // stands at start - 120 + 10, which is 110 seconds before the start.
    EXPECT_EQ(clock.ServerTimeOffset, 120);
    EXPECT_EQ(clock.ServerTickTimeStamp, kStartTime - 120);
    EXPECT_EQ(clock.GetServerCurrTimeInterval(kStartTime), 110);
    // A part of a day counts as a whole one: 110 seconds give 1.
    EXPECT_EQ(clock.GetInteralDay(kStartTime), 1);

    clock.Dispose();
    // Disposing drops the server offset, so the time is the device's again.
    EXPECT_EQ(DateTimeMgr::Instance().GetServerCurrTimestamp(), kStartTime + 10);
}

TEST(DateTimeMgr, TheEpochBaseKeepsTheZoneOfItsFirstUse) {
    const DateTimeMgr& clock = DateTimeMgr::Instance();
    WallClock::SetUtcOffsetSeconds(-(3 * 3600 + 1800));
    // An offset of -3:30 is cut towards zero and not rounded down to -4.
    EXPECT_EQ(clock.GetCurrTimeZone(), -3);
    EXPECT_EQ(clock.GetCurrTimestamp(), kStartTime);
    EXPECT_EQ(clock.TimestampToString(0), "1969/12/31 20:30:00");

    WallClock::SetUtcOffsetSeconds(-(2 * 3600 + 1800));
    // Local time moved on an hour while the base kept -3:30, so the timestamp is 3600 too high.
    // Turning it back into a date uses the same base, and the difference cancels out.
    EXPECT_EQ(clock.GetCurrTimestamp(), kStartTime + 3600);
    EXPECT_EQ(clock.DateTimeToDetailString(clock.GetDateTime(clock.GetCurrTimestamp())),
              "2026/06/15 09:30:00:0000 Monday");
    EXPECT_EQ(clock.GetIntervalDateSimpleString(INT64_MAX), "9999/12/31");
}

TEST(DateTimeMgr, WritesDurations) {
    const DateTimeMgr& clock = DateTimeMgr::Instance();
    EXPECT_EQ(clock.GetIntervalHMSTextEn(3661), "01:01:01");
    // Hours do not roll over into days, nor, further down, minutes into hours: 3725 seconds are 62
    // minutes and 5 seconds.
    EXPECT_EQ(clock.GetIntervalHMSTextEn(360000), "100:00:00");
    EXPECT_EQ(clock.GetIntervalHMSTextEn(-5), "00:00:-05");
    EXPECT_EQ(clock.GetIntervalMSTextCn(3725), "62：05");
}

TEST(DateTimeMgr, KnowsTheCalendar) {
    const DateTimeMgr& clock = DateTimeMgr::Instance();
    EXPECT_EQ(clock.DateTimeToString(clock.LastDayOfMonth({2020, 2, 10, 14})), "2020/02/29 14:00:00");
    // 31 January moves to the last day February has, and midnight is 12 on the twelve-hour clock.
    EXPECT_EQ(DateTime(2021, 1, 31).AddMonths(1).ToString("MMM dd, yyyy hh"), "Feb 28, 2021 12");
    // Counts calendar months and not elapsed time; the dates are just 21 days apart.
    EXPECT_EQ(clock.GetMonthDuration("20191215", "20200105"), 1);
    EXPECT_EQ(clock.GetDayByDateStr("20191215"), 15);
    for (const char* bad : {"2020011", "2020-1-1", "20210229", "00000101"})
        EXPECT_THROW(clock.GetDateTimeBy_yyyyMMddStr(bad), Error) << bad;
    EXPECT_THROW(clock.GetYearByDateStr("2020"), Error);
}

}  // namespace
}  // namespace banyox
