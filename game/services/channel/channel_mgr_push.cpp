// ChannelMgr: push notifications, which the server keeps and sends when they are due.
#include "framework/core/log/log_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/protocol/channel_messages.h"
#include "game/services/channel/channel_mgr.h"

namespace tarvok {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// A repeating push ends this long after today's midnight, not after its own first showing, so a
// later dayOffset shortens the time in which it repeats.
constexpr int kRepeatingPushSpan = 15 * kDay;

int UnixSeconds(DateTime time) { return static_cast<int>(DateTimeMgr::Instance().GetTimeStamp(time)); }

// push is taken by value and moved into the request, so the log line reads the start time back
// from the request.
void Schedule(std::string_view operation, C2S_push_data push) {
    // An empty title is sent as an absent one, not as empty text.
    if (push.title == "") push.title.reset();
    C2S_push request;
    request.Data() = std::move(push);
    request.Send();
    LogUtil::LogFormat("[ChannelMgr]{0} 推送消息将于：{1} 开始推送", operation,
                       DateTimeMgr::Instance().TimestampToString(request.Data().start));
}

}  // namespace

void ChannelMgr::SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                              int second) {
    // The four values fill type, content, title and start in order; end and interval keep their
    // defaults, so this push carries no repeat.
    Schedule("SendTestPush", {type, content, title, UnixSeconds(DateTime::Now()) + second});
}

void ChannelMgr::SendOncePush(const std::string& type, const std::string& content, const std::string& title, int hour) {
    // Here hour is a delay from now, not an hour of the day: 2 at 15:20 means 17:20.
    Schedule("SendOncePush", {type, content, title, UnixSeconds(DateTime::Now()) + hour * kHour});
}

void ChannelMgr::SendPush(const std::string& type, const std::string& content, const std::string& title, int dayOffset,
                          int hour, int minute, int interval) {
    const int today = UnixSeconds(DateTime::Now().Date());
    // Counted from today's midnight, so hour and minute are a time of day. An offset of 1 with 9
    // and 30 gives 86400 + 32400 + 1800 = 120600 seconds after it. Without a positive interval,
    // end is 0.
    Schedule("SendPush", {.type = type,
                          .content = content,
                          .title = title,
                          .start = today + dayOffset * kDay + hour * kHour + minute * kMinute,
                          .end = interval > 0 ? today + kRepeatingPushSpan : 0,
                          .interval = interval});
}

void ChannelMgr::SendClearPush(const std::optional<std::vector<std::string>>& types) {
    // No list sends nothing, while a list that is present but empty is still sent.
    if (!types) return;
    C2S_clear_push request;
    request.Data().types = *types;
    request.Send();
    LogUtil::Log("[ChannelMgr]清除推送");
}

void ChannelMgr::OnPushResp(const BaseS2CJsonProto& message) {
    LogUtil::Log("[ChannelMgr]响应推送回调 msg: " + message.type);
}

}  // namespace tarvok
