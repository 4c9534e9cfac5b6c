// ChannelMgr: analytics events and the social network's app events.
#include <algorithm>
#include <limits>

#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/channel/channel.h"
#include "game/app/login/login_model.h"
#include "game/services/channel/channel_mgr.h"

namespace tarvok {
namespace {

// Rounded, since the clock counts whole milliseconds and only the arithmetic adds a fraction.
double NowInMilliseconds() { return std::round(DateTimeMgr::Instance().GetTimeStampInMilliSecond(DateTime::Now())); }

}  // namespace

void ChannelMgr::SendStatisticEvent(const std::string& eventKey) { Channel::Current().onEvent(eventKey); }

// Only the chosen key is turned into a std::string, so that one must not be null.
void ChannelMgr::SendEventByUserKind(const char* newUserKey, const char* key) {
    SendStatisticEvent(GetModel<LoginModel>().isNewUser ? newUserKey : key);
}

void ChannelMgr::SendStatisticEventWithParam(const std::string& eventKey, const std::string& param) {
    Channel::Current().onEventParam(eventKey, param);
}

void ChannelMgr::SendStatisticEventWithTime(const std::string& eventKey, int time, bool isLog) {
    Channel::Current().onEventValue(eventKey, time, isLog);
}

void ChannelMgr::StartStatisticTimeEvent(const std::string& eventKey) {
    // Starting again under the same key replaces the earlier start, so the time runs from the
    // latest call.
    timeEventStatisticDict_[eventKey] = NowInMilliseconds();
}

// Sends the milliseconds since the matching start as the event's value, or nothing if no start is
// stored. With a maximum of 60000, an elapsed 60000 is sent and 60001 is dropped; in both cases
// the start is used up, so a second call does nothing.
void ChannelMgr::EndStatisticTimeEvent(const std::string& eventKey, double maxMillSecond, bool isLog) {
    const double* start = timeEventStatisticDict_.Find(eventKey);
    if (!start) return;
    // Worked out before the delete below, since start points into the dictionary entry that is
    // about to go.
    const double elapsed = NowInMilliseconds() - *start;
    DeleteStatisticTimeEvent(eventKey);
    // The wall clock can be set back between the two calls, which would give a zero or negative
    // time.
    if (elapsed <= 0 || elapsed > maxMillSecond) return;
    // Converting a double beyond the int range is undefined, so it is capped first; the cap is
    // reached after about 24.8 days.
    SendStatisticEventWithTime(eventKey, static_cast<int>(std::min<double>(elapsed, std::numeric_limits<int>::max())),
                               isLog);
}

// Also abandons a measurement: an end that follows finds no start and sends nothing.
void ChannelMgr::DeleteStatisticTimeEvent(const std::string& eventKey) { timeEventStatisticDict_.erase(eventKey); }

void ChannelMgr::SendFBEvent(const std::string& key) { Channel::Current().onFBEvent(key); }

void ChannelMgr::SendFBEvent(const std::string& key, double value) { Channel::Current().onFBEvent(key, value); }

void ChannelMgr::SendFBEvent(const std::string& key, const std::string& value) {
    Channel::Current().onFBEvent(key, value);
}

// The parameters become JSON text and go out through the overload that takes a text value.
void ChannelMgr::SendFBEvent(const std::string& key, const Json::Object& parameters) {
    SendFBEvent(key, Json(parameters).Dump());
}

void ChannelMgr::SendFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    Channel::Current().onFBEvent(key, valueToSum, parametersJson);
}

// As above, but the sum stays a separate number beside the JSON text.
void ChannelMgr::SendFBEvent(const std::string& key, double valueToSum, const Json::Object& parameters) {
    SendFBEvent(key, valueToSum, Json(parameters).Dump());
}

}  // namespace tarvok
