// The device's time as Unix seconds, and countdown texts.
#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/time/date_time.h"

namespace tarvok::DateUtils {

int64_t GetNowClientTime();
// Between a local date and Unix seconds.
int64_t ConvertDateTimeInt(DateTime time);
DateTime GetTime(int64_t timeStamp);

// The parts of the local time of day, in seconds, and their sum.
int GetNowHourTimeStamp();
int GetNowMinuteTimeStamp();
int GetNowSecondTimeStamp();
int GetNowTimeStampFromZeroOClock();

std::string FixZero(int num);
// "hh:mm:ss" without the whole days, and "mm:ss" without the whole hours; "0" when negative.
std::string GetTimeDiff(int diff);
std::string GetTimeDiffMinuteAndSecond(int diff);
// From the largest unit present, each with its character.
std::string GetTimeDiffShowAll(int diff);

}  // namespace tarvok::DateUtils
