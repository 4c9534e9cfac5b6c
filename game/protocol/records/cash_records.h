// Redemptions, the trial cash and the special coins, as the player's information carries them. Times are Unix seconds.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "game/protocol/nullable.h"

namespace tarvok {

struct PayPalTrialInfo {
    bool is_got = false;  // The trial cash has been redeemed.
    int last_ad_time = 0;
    int today_watchad_cnt = 0;
    int valid_online_time = 0;  // Seconds.
    int last_beat_time = 0;
};
BOOST_DESCRIBE_STRUCT(PayPalTrialInfo, (), (is_got, last_ad_time, today_watchad_cnt, valid_online_time, last_beat_time))

struct GiftRecordData {
    std::string id;
    int time = 0;
    int status = 0;
    std::string country;
    std::string provider;
    std::string type;
    std::string currency;
    double amount = 0;
    int credit = 0;
};
BOOST_DESCRIBE_STRUCT(GiftRecordData, (), (id, time, status, country, provider, type, currency, amount, credit))

struct CashRecordData {
    int time = 0;
    int status = 0;
    int diamond = 0;
    double USD = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
BOOST_DESCRIBE_STRUCT(CashRecordData, (), (time, status, diamond, USD, amount, country, currency))

struct SPEC_COINs {};
BOOST_DESCRIBE_STRUCT(SPEC_COINs, (), ())

enum class SpecCoinRedeenItemType { robot = 0, friend_ = 1, preFriend = 2 };

struct FriendItem {
    std::string uid;
    std::string nick;
    std::string icon;
    SpecCoinRedeenItemType type = SpecCoinRedeenItemType::robot;
};
BOOST_DESCRIBE_STRUCT(FriendItem, (), (uid, nick, icon, type))

struct SPEC_COIN_records_PP {
    bool switch_open = false;
    int switch_cnt = 0;
    float switch_coins = 0;
    int friend_cnt = 0;
    std::vector<FriendItem> friends;
    int pre_friend_cnt = 0;
    std::vector<FriendItem> pre_friends;
};
BOOST_DESCRIBE_STRUCT(SPEC_COIN_records_PP, (),
                      (switch_open, switch_cnt, switch_coins, friend_cnt, friends, pre_friend_cnt, pre_friends))

struct SPEC_COIN_records {
    Nullable<SPEC_COIN_records_PP> PP;
};
BOOST_DESCRIBE_STRUCT(SPEC_COIN_records, (), (PP))

}  // namespace tarvok
