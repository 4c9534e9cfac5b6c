/*
 * Rewards daily check-ins by the length of the player's unbroken run. RunOf works out from the
 * stored row how many days came before today and whether today is still open, and both the
 * check-in and the reported state rest on it.
 */
#include "sandbox/server/social/check_in.h"

#include "sandbox/server/account/info.h"
#include "sandbox/server/wire/game_settings.h"

namespace sandbox {
namespace {

// A run ends with a missed day. A complete one rests for a day, and so begins again.
struct Run {
    std::int64_t daysBeforeToday = 0;
    bool isDue = true;
};

const Json& Days(const GameSettings& settings) { return settings.Table("CheckIn"); }

Run RunOf(const Request& request, const Account& player) {
    const auto row = request.db.FirstRow("SELECT run, last_day FROM check_ins WHERE account = ?", {player.Id()});
    const std::int64_t today = DayOf(request.now);
    // With today as day 100, a last check-in on day 98 starts a new run, while one on day 99
    // carries on.
    if (!row || row->Int("last_day") < today - 1) return {};

    const std::int64_t run = row->Int("run");
    if (row->Int("last_day") >= today) return {.daysBeforeToday = run - 1, .isDue = false};
    // If the table had 7 days, a run of 7 that ended yesterday would not be due today. Nothing is
    // stored then, so tomorrow the gap starts a new run.
    return {.daysBeforeToday = run, .isDue = run < static_cast<std::int64_t>(Days(request.settings).Size())};
}

}  // namespace

Json CheckIn(Request& request) {
    const Account player = request.Player();
    const Run run = RunOf(request, player);
    if (!run.isDue) throw Refusal("ALREADY CHECKED IN");

    // Stored before CheckInState reads the row again below, so that the answer shows today as
    // done.
    request.db.Run("REPLACE INTO check_ins VALUES (?, ?, ?)",
                   {player.Id(), run.daysBeforeToday + 1, DayOf(request.now)});
    PushInfo(request, player, {"basic"});
    // The count of earlier days is the index: the first day reads entry 0.
    const Json& today = Days(request.settings).AsArray().at(static_cast<std::size_t>(run.daysBeforeToday));
    return Json::Object{{"credit", today["reward"]}, {"daily_check_in", CheckInState(request, player)}};
}

Json CheckInConfig(const GameSettings& settings) {
    Json awards = Json::Array();
    for (const Json& day : Days(settings).AsArray()) awards.Push(Json::Object{{"credit", day["reward"]}});
    return Json::Object{{"days", static_cast<int>(awards.Size())}, {"awards", awards}};
}

Json CheckInState(const Request& request, const Account& player) {
    const Run run = RunOf(request, player);
    const std::int64_t tomorrow = (DayOf(request.now) + 1) * kSecondsPerDay;
    return Json::Object{{"day", run.daysBeforeToday}, {"next_time", run.isDue ? 0 : tomorrow}};
}

}  // namespace sandbox
