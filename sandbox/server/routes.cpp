/*
 * Maps the name of a client's message to the function that handles it. FindRoute takes the prefix
 * off the name, scans a constant table and returns a pointer to the matching entry, whose kind
 * says whether an answer is sent and whether a login is needed first. The caller runs the handler
 * itself.
 */
#include "sandbox/server/routes.h"

#include "sandbox/server/account/balances.h"
#include "sandbox/server/account/info.h"
#include "sandbox/server/account/login.h"
#include "sandbox/server/account/profile.h"
#include "sandbox/server/cash/cash_task.h"
#include "sandbox/server/cash/redeems.h"
#include "sandbox/server/cash/seasonal_coin.h"
#include "sandbox/server/social/broadcasts.h"
#include "sandbox/server/social/check_in.h"
#include "sandbox/server/social/raffle.h"
#include "sandbox/server/social/ranking.h"
#include "sandbox/server/social/referrals.h"

namespace sandbox {
namespace {

// For what only an advertising or notification service would act on.
Json Acknowledge(Request&) { return Json::Object(); }

// Throws on every call; the Json return type is there only to fit Handler.
Json RefusePurchase(Request&) { throw Refusal("NOTHING IS SOLD HERE"); }

// An entry without a kind is Answered, which also means that the caller must be logged in. The
// first match wins, so a second entry of the same name would never be reached.
constexpr Route kRoutes[] = {
    {"reg_login", Login, RouteKind::Login},
    {"heartbeat", Heartbeat},
    {"preferences", SavePreferences, RouteKind::Unanswered},
    {"get_preference", GetPreferences},
    {"set_personal", SetPersonal},
    {"info", GetInfo},
    {"update_credit", UpdateCredit},
    {"update_usd", UpdateUsd},

    {"gift_list", GetGiftList},
    {"redeem", RedeemGift},
    {"redeem_cash", RedeemCash},
    {"credit2USD", ConvertDiamonds},
    {"update_spec_coin", UpdateCoins},
    {"redeem_spec_coin", RedeemCoins},
    {"redeem_history", GetCoinHistory},
    {"paypaltrial_reduce_time", ReduceCashTaskTime},

    {"invited", EnterInviteCode},
    {"invite_wakeup", WakeFriends},
    {"invite_wakeup_collect", CollectCommission},
    {"friends_info", GetFriendsInfo},
    {"daily_check_in", CheckIn},
    {"broadcast", RelayBroadcast},
    {"ranking_v2", GetRanking},

    {"common_raffle_extra_info", GetRaffleState},
    {"common_raffle_history", GetRaffleHistory},
    {"common_raffle_pool_buy_ticket", BuyTickets},
    {"common_raffle_pool_free_ticket", TakeFreeTicket},
    {"get_common_raffle_reward", ClaimPrize},

    {"adwords", Acknowledge, RouteKind::Unanswered},
    {"ad_event", Acknowledge, RouteKind::Unanswered},
    {"clear_push", Acknowledge, RouteKind::Unanswered},
    {"push", Acknowledge},
    {"verify_token", RefusePurchase},
    {"consume_IAP_item", RefusePurchase},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid as long as the program runs and
// nobody frees it.
const Route* FindRoute(std::string_view type) {
    constexpr std::string_view kPrefix = "C2S_";
    if (!type.starts_with(kPrefix)) return nullptr;
    for (const Route& route : kRoutes) {
        // The whole rest of the name must match, case included: "C2S_info" finds "info", while
        // "C2S_information" finds nothing.
        if (route.name == type.substr(kPrefix.size())) return &route;
    }
    return nullptr;
}

}  // namespace sandbox
