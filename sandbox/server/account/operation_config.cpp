/*
 * Assembles the configuration record from the parts that the features supply and a few fixed
 * values.
 */
#include "sandbox/server/account/operation_config.h"

#include "sandbox/server/cash/cash_task.h"
#include "sandbox/server/cash/redeems.h"
#include "sandbox/server/cash/seasonal_coin.h"
#include "sandbox/server/social/check_in.h"
#include "sandbox/server/social/raffle.h"
#include "sandbox/server/social/referrals.h"

namespace sandbox {
namespace {

constexpr int kSecondsBetweenInterstitials = 60;

// An invite code is appended to each.
Json ShareLinks() {
    Json links = Json::Object();
    // The networks all share one address, so another needs only its name here.
    for (const char* network : {"facebook", "gplus", "instagram", "youtube", "more", "whatsapp"}) {
        links[network] = "https://tarvok.example/i/";
    }
    return links;
}

Json ClientConfig() {
    return Json::Object{
        {"task_center", Json::Object{{"orders", Json::Array()}}},
        {"interstitial_time_interval", kSecondsBetweenInterstitials},
        {"ad_limit", Json::Object()},
    };
}

}  // namespace

// Login hashes this record to tell whether the client's copy is current. It must therefore depend
// on rules and settings alone: a value that differs at each call, such as the time, would have the
// whole record sent at every login.
Json OperationConfig(const Request& request) {
    Json conf = Json::Object{
        {"daily_check_in", CheckInConfig(request.settings)},
        {"share_links", ShareLinks()},
        {"redeem_cash", RedeemCashConfig(request.rules)},
        {"invite", InviteConfig(request.settings)},
        {"ads", Json::Object()},
        {"client", ClientConfig()},
        {"spec_coins", SpecialCoinsConfig()},
    };
    AddRaffleConfig(conf);
    // Left out entirely when the task is switched off; the rest of the record is the same either
    // way.
    if (request.rules.cashTask) conf["paypal_trial"] = CashTaskConfig();
    return conf;
}

}  // namespace sandbox
