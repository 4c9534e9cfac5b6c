/*
 * Runs a task that pays out once, after enough time online and enough invited friends. Progress is
 * the online time in the player's row, which heartbeats raise and a video raises further. The
 * payout is recorded as a daily count, and its mere existence closes the task for good. The client
 * is told the same constants that the checks here use.
 */
#include "sandbox/server/cash/cash_task.h"

#include <algorithm>
#include <cmath>

#include "sandbox/server/account/info.h"
#include "sandbox/server/social/referrals.h"

namespace sandbox {
namespace {

constexpr int kPayoutDollars = 1;
constexpr int kRequiredFriends = 1;
constexpr std::int64_t kRequiredSeconds = 2 * kSecondsPerHour;

constexpr std::int64_t kSecondsCutByVideo = kSecondsPerHour / 2;
// Videos cut the time only while more than this is left.
constexpr std::int64_t kVideoThresholdSeconds = kSecondsPerHour / 4;
constexpr int kVideoCooldownSeconds = 60;
constexpr int kVideosPerDay = 4;

// The client counts down by itself between heartbeats, so it gets there up to one beat earlier.
constexpr std::int64_t kBeatAllowanceSeconds = 6;

constexpr std::string_view kVideoCount = "cash_task_video";
constexpr std::string_view kRedeemCount = "cash_task_redeem";

double Hours(std::int64_t seconds) { return static_cast<double>(seconds) / kSecondsPerHour; }

// Goes below zero for a player who has been online longer than required, since the stored time
// keeps growing.
std::int64_t SecondsLeft(const Account& player) { return kRequiredSeconds - player.Row().Int("online_seconds"); }

bool IsRedeemed(const Request& request, const Account& player) {
    // Asks for the last time and not for today's count, which falls back to 0 at midnight and
    // would open the task again.
    return player.CountOf(kRedeemCount, request.now).lastTime != 0;
}

void RequireOpenTask(const Request& request) {
    if (!request.rules.cashTask || IsRedeemed(request, request.Player())) throw Refusal("THIS TASK IS CLOSED");
}

}  // namespace

Json ReduceCashTaskTime(Request& request) {
    RequireOpenTask(request);
    Account player = request.Player();
    const DailyCount videos = player.CountOf(kVideoCount, request.now);
    // Without an earlier video the last time is 0, so the cooldown has long passed. With 901
    // seconds left a video is still allowed and takes the rest below zero; with 900 it is refused.
    const bool isAllowed = videos.today < kVideosPerDay && request.now >= videos.lastTime + kVideoCooldownSeconds &&
                           SecondsLeft(player) > kVideoThresholdSeconds;
    if (!isAllowed) throw Refusal("NO VIDEO NOW");

    player.CountOnce(kVideoCount, request.now);
    request.db.Run("UPDATE accounts SET online_seconds = online_seconds + ? WHERE id = ?",
                   {kSecondsCutByVideo, player.Id()});
    // Must follow the update, because the section is read from the store as it is built.
    PushInfo(request, player, {"paypal_trial"});
    return Json::Object{{"status", 0}};
}

// The time values go out in hours, such as 900 seconds as 0.25 and 1800 as 0.5, except for the
// cooldown, which stays in seconds.
Json CashTaskConfig() {
    return Json::Object{
        {"ads_cooldown_time", kVideoCooldownSeconds},
        {"ads_daily_limit", kVideosPerDay},
        {"ads_cooling_time_threshold", Hours(kVideoThresholdSeconds)},
        {"ads_reduce_time", Hours(kSecondsCutByVideo)},
        {"first_redeem_usd", kPayoutDollars},
        {"require_friends_count", kRequiredFriends},
        {"require_online_time", Hours(kRequiredSeconds)},
    };
}

Json CashTaskSection(const Request& request, const Account& player) {
    const SqlRow row = player.Row();
    const DailyCount videos = player.CountOf(kVideoCount, request.now);
    return Json::Object{
        {"is_got", IsRedeemed(request, player)},
        {"last_ad_time", videos.lastTime},
        {"today_watchad_cnt", videos.today},
        {"valid_online_time", std::min(row.Int("online_seconds"), kRequiredSeconds)},
        {"last_beat_time", row.Int("last_seen")},
    };
}

void CompleteCashTask(Request& request, double dollars) {
    RequireOpenTask(request);
    Account player = request.Player();
    // With 6 seconds left the task counts as finished, with 7 it does not.
    if (SecondsLeft(player) > kBeatAllowanceSeconds || FriendCount(request, player) < kRequiredFriends) {
        throw Refusal("THIS TASK IS NOT FINISHED");
    }
    // Allows for rounding within one money unit: 1.00005 is half a unit off and passes, 1.0002 is
    // two units off and is refused.
    if (std::abs(dollars - kPayoutDollars) * kMoneyUnits >= 1) throw Refusal("INVALID AMOUNT");
    // Recorded only after the checks, so a refused attempt leaves the task open.
    player.CountOnce(kRedeemCount, request.now);
}

}  // namespace sandbox
