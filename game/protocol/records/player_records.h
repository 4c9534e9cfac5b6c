// The player's balances, switches and personal data. Times are Unix seconds.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/nullable.h"

namespace tarvok {

struct BasicDailyCheckIn {
    int day = 0;
    int next_time = 0;  // When the next check-in opens.
};
BOOST_DESCRIBE_STRUCT(BasicDailyCheckIn, (), (day, next_time))

// The special coins' balances, by the coin's name.
struct SPEC_COIN_Basic {
    float PP = 0;
    float PP_XMAS = 0;
};
BOOST_DESCRIBE_STRUCT(SPEC_COIN_Basic, (), (PP, PP_XMAS))

struct IAP_Item {
    std::string platform;
    std::string id;  // One that begins with "iap_" is consumable.
    std::string name;
    int count = 0;
    int expire_time = 0;
};
BOOST_DESCRIBE_STRUCT(IAP_Item, (), (platform, id, name, count, expire_time))

struct Basic {
    Nullable<BasicDailyCheckIn> daily_check_in;
    int credit = 0;  // Diamonds.
    double USD = 0;
    Nullable<SPEC_COIN_Basic> SPEC_COIN;
    double IDP = 0;             // The chance of an interstitial, in percent.
    bool gifts_switch = false;  // The cash and gift-card features are on.
    std::vector<IAP_Item> IAP_items;
};
BOOST_DESCRIBE_STRUCT(Basic, (), (daily_check_in, credit, USD, SPEC_COIN, IDP, gifts_switch, IAP_items))

// The optional texts go back to the server, where a null one erases nothing and an empty one does.
struct Personal {
    std::optional<std::string> mobile = "";
    int invited = 0;  // 1 once the player has entered a referral code.
    std::optional<std::string> firebase_token;
    int redeem_cnt = 0;
    std::optional<std::string> sex = "";
    std::optional<std::string> nick = "";
    std::string redeem_email;
    std::optional<std::string> email = "";
    std::optional<std::string> icon = "";  // The address of the head picture.
};
BOOST_DESCRIBE_STRUCT(Personal, (), (mobile, invited, firebase_token, redeem_cnt, sex, nick, redeem_email, email, icon))

}  // namespace tarvok
