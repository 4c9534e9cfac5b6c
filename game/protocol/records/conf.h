// The server's operation configuration, which comes with the login answer and is cached on the device.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/nullable.h"

namespace tarvok {

struct DailyCheckInAward {
    int credit = 0;
};
BOOST_DESCRIBE_STRUCT(DailyCheckInAward, (), (credit))

struct ConfDailyCheckIn {
    int days = 0;
    std::vector<DailyCheckInAward> awards;
};
BOOST_DESCRIBE_STRUCT(ConfDailyCheckIn, (), (days, awards))

struct ShareLinks {
    std::string facebook;
    std::string gplus;
    std::string instagram;
    std::string youtube;
    std::string more;  // Also the start of the invitation link.
    std::string whatsapp;
};
BOOST_DESCRIBE_STRUCT(ShareLinks, (), (facebook, gplus, instagram, youtube, more, whatsapp))

struct RedeemCash {
    std::optional<std::string> country;
    std::string currency;  // The symbol shown.
    std::string currency_code;
    double diamond_rate = 0;
    double USD_rate = 0;  // Local units per dollar; holds only when `currency` is set.
    double min_amount = 0;
    double max_amount = 0;
};
BOOST_DESCRIBE_STRUCT(RedeemCash, (),
                      (country, currency, currency_code, diamond_rate, USD_rate, min_amount, max_amount))

// The reward for an invitation.
struct ConfigInvite {
    int credit = 0;
    double USD = 0;
    int invited_credit = 0;  // Diamonds for the one invited.
};
BOOST_DESCRIBE_STRUCT(ConfigInvite, (), (credit, USD, invited_credit))

struct TaskCenter {
    std::vector<std::string> orders;
};
BOOST_DESCRIBE_STRUCT(TaskCenter, (), (orders))

struct ConfClient {
    Nullable<TaskCenter> task_center;
    int interstitial_time_interval = 0;
    Json ad_limit;  // For the SDK; null when absent.
};
BOOST_DESCRIBE_STRUCT(ConfClient, (), (task_center, interstitial_time_interval, ad_limit))

struct RaffleReward {
    int number = 0;
    int type = 0;
    int value = 0;
    float probability = 0;
};
BOOST_DESCRIBE_STRUCT(RaffleReward, (), (number, type, value, probability))

struct RaffleTicket {
    int price = 0;  // Diamonds.
    int tickets = 0;
};
BOOST_DESCRIBE_STRUCT(RaffleTicket, (), (price, tickets))

struct PayPalTrialConf {
    int ads_cooldown_time = 0;
    int ads_daily_limit = 0;
    float ads_cooling_time_threshold = 0;
    float ads_reduce_time = 0;
    int first_redeem_usd = 0;
    int require_friends_count = 0;
    float require_online_time = 0;
};
BOOST_DESCRIBE_STRUCT(PayPalTrialConf, (),
                      (ads_cooldown_time, ads_daily_limit, ads_cooling_time_threshold, ads_reduce_time,
                       first_redeem_usd, require_friends_count, require_online_time))

struct SpecCoins_Switchpre {
    int friends = 0;
};
BOOST_DESCRIBE_STRUCT(SpecCoins_Switchpre, (), (friends))

struct SpecCoins_PP {
    float switch_limit = 0;
    float switch_max = 0;
    int day_limit = 0;
    Nullable<SpecCoins_Switchpre> switch_pre;
    float each_coins = 0;
};
BOOST_DESCRIBE_STRUCT(SpecCoins_PP, (), (switch_limit, switch_max, day_limit, switch_pre, each_coins))

struct SpecCoins {
    Nullable<SpecCoins_PP> PP;
};
BOOST_DESCRIBE_STRUCT(SpecCoins, (), (PP))

struct Conf {
    Nullable<ConfDailyCheckIn> daily_check_in;
    Nullable<ShareLinks> share_links;
    Nullable<RedeemCash> redeem_cash;
    Nullable<ConfigInvite> invite;
    Json ads;  // For the SDK; null when absent.
    Nullable<ConfClient> client;
    std::vector<RaffleReward> reward;  // The raffle's prizes.
    std::vector<RaffleTicket> shop;    // Its ticket packs; a pack's index is its `price_type`.
    int daily_free = 0;
    float sale_rate = 0;  // The price reduction for each pack bought today,
    float sale_max = 0;   // and its limit.
    int ad_cnt = 0;
    int ad_wait_time = 0;  // Minutes between two tickets paid by video.
    Nullable<PayPalTrialConf> paypal_trial;
    Nullable<SpecCoins> spec_coins;
};
BOOST_DESCRIBE_STRUCT(Conf, (),
                      (daily_check_in, share_links, redeem_cash, invite, ads, client, reward, shop, daily_free,
                       sale_rate, sale_max, ad_cnt, ad_wait_time, paypal_trial, spec_coins))

}  // namespace tarvok
