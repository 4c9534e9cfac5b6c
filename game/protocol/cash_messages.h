// Redeeming, the trial cash and the seasonal coin.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/records/wallet_records.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

struct C2S_gift_list_data {
    // Left unset, the country is absent, which an empty string would not be.
    std::optional<std::string> country;
};
// Boost.Describe lists here what generic code can see of the struct: first the bases, none, then
// the members. A field added above but not named in this list goes unseen by code that walks the
// description.
BOOST_DESCRIBE_STRUCT(C2S_gift_list_data, (), (country))
struct C2S_gift_list final : C2SJsonProto<C2S_gift_list_data> {
    C2S_gift_list() : C2SJsonProto(WSNetMsg::C2S_gift_list) {}
};

struct S2C_gift_list_data {
    std::vector<DiamondTypeCardData> gift_list;
};
BOOST_DESCRIBE_STRUCT(S2C_gift_list_data, (), (gift_list))
struct S2C_gift_list final : S2CJsonProto<S2C_gift_list_data> {
    S2C_gift_list() : S2CJsonProto(WSNetMsg::S2C_gift_list) {}
};

struct C2S_credit2USD_data {
    // Whole diamonds only; the answer comes as a double, as cash has fractions.
    int credit = 0;  // Diamonds to turn into cash.
};
BOOST_DESCRIBE_STRUCT(C2S_credit2USD_data, (), (credit))
struct C2S_credit2USD final : C2SJsonProto<C2S_credit2USD_data> {
    C2S_credit2USD() : C2SJsonProto(WSNetMsg::C2S_credit2USD) {}
};

struct S2C_credit2USD_data {
    double USD = 0;
};
BOOST_DESCRIBE_STRUCT(S2C_credit2USD_data, (), (USD))
struct S2C_credit2USD final : S2CJsonProto<S2C_credit2USD_data> {
    S2C_credit2USD() : S2CJsonProto(WSNetMsg::S2C_credit2USD) {}
};

struct C2S_redeem_data {
    int id = 0;  // The gift card chosen.
    std::string redeem_email;
    std::optional<std::string> mobile;
};
BOOST_DESCRIBE_STRUCT(C2S_redeem_data, (), (id, redeem_email, mobile))
struct C2S_redeem final : C2SJsonProto<C2S_redeem_data> {
    C2S_redeem() : C2SJsonProto(WSNetMsg::C2S_redeem) {}
};

struct S2C_redeem_data {};
// An empty description still counts as one: `has_describe_members` is true for this type, and
// would be false without the line.
BOOST_DESCRIBE_STRUCT(S2C_redeem_data, (), ())
struct S2C_redeem final : S2CJsonProto<S2C_redeem_data> {
    S2C_redeem() : S2CJsonProto(WSNetMsg::S2C_redeem) {}
};

struct C2S_redeem_cash_data {
    double amount = 0;  // In the local currency.
    std::string redeem_email;
    std::optional<std::string> mobile;
    // This flag and `paypal_trial` start false, so a request carries them raised only when the
    // sender has set them.
    bool USD = false;
    std::optional<std::string> country;
    bool paypal_trial = false;
};
BOOST_DESCRIBE_STRUCT(C2S_redeem_cash_data, (), (amount, redeem_email, mobile, USD, country, paypal_trial))
struct C2S_redeem_cash final : C2SJsonProto<C2S_redeem_cash_data> {
    C2S_redeem_cash() : C2SJsonProto(WSNetMsg::C2S_redeem_cash) {}
};

struct S2C_redeem_cash_data {};
BOOST_DESCRIBE_STRUCT(S2C_redeem_cash_data, (), ())
struct S2C_redeem_cash final : S2CJsonProto<S2C_redeem_cash_data> {
    S2C_redeem_cash() : S2CJsonProto(WSNetMsg::S2C_redeem_cash) {}
};

struct FriendInfo {
    std::string uid;
    int valid_online_time = 0;  // Seconds.
    std::string icon;
    std::string nick;
};
// The element type needs a description of its own, as the one for the reply names the vector but
// says nothing of what is in it.
BOOST_DESCRIBE_STRUCT(FriendInfo, (), (uid, valid_online_time, icon, nick))

struct C2S_friends_info_data {
    std::vector<std::string> uids;
};
BOOST_DESCRIBE_STRUCT(C2S_friends_info_data, (), (uids))
struct C2S_friends_info final : C2SJsonProto<C2S_friends_info_data> {
    C2S_friends_info() : C2SJsonProto(WSNetMsg::C2S_friends_info) {}
};

struct S2C_friends_info_data {
    std::string status;
    // Entries carry their own uid, so match them to the request by it and not by position.
    std::vector<FriendInfo> result;
};
BOOST_DESCRIBE_STRUCT(S2C_friends_info_data, (), (status, result))
struct S2C_friends_info final : S2CJsonProto<S2C_friends_info_data> {
    S2C_friends_info() : S2CJsonProto(WSNetMsg::S2C_friends_info) {}
};

struct C2S_paypaltrial_reduce_time_data {};
BOOST_DESCRIBE_STRUCT(C2S_paypaltrial_reduce_time_data, (), ())
struct C2S_paypaltrial_reduce_time final : C2SJsonProto<C2S_paypaltrial_reduce_time_data> {
    // `Data()` is called for its effect alone, as its result is dropped.
    C2S_paypaltrial_reduce_time() : C2SJsonProto(WSNetMsg::C2S_paypaltrial_reduce_time) { Data(); }
};

struct S2C_paypaltrial_reduce_time_data {
    // Success is also the starting value, so the field tells nothing until a reply has been read
    // into it.
    int status = 0;  // 0 is success.
};
BOOST_DESCRIBE_STRUCT(S2C_paypaltrial_reduce_time_data, (), (status))
struct S2C_paypaltrial_reduce_time final : S2CJsonProto<S2C_paypaltrial_reduce_time_data> {
    S2C_paypaltrial_reduce_time() : S2CJsonProto(WSNetMsg::S2C_paypaltrial_reduce_time) {
        // The payload exists from construction, so `data` can be dereferenced before anything has
        // been read.
        data = std::make_shared<S2C_paypaltrial_reduce_time_data>();
    }
};

struct C2S_update_spec_coin_data {
    // The same default as in `C2S_redeem_history_data`; for another coin the sender must replace
    // it.
    std::string type = "PP";  // The coin's name.
    // A float keeps about seven digits: 0.1 is held as roughly 0.1000000015, so compare amounts
    // with a tolerance.
    float change = 0;
    std::string from;
    std::optional<std::string> detail;
    Json conf_pos;  // As PreferencesMgr::GetConfigPos gives it.
};
BOOST_DESCRIBE_STRUCT(C2S_update_spec_coin_data, (), (type, change, from, detail, conf_pos))
struct C2S_update_spec_coin final : C2SJsonProto<C2S_update_spec_coin_data> {
    C2S_update_spec_coin() : C2SJsonProto(WSNetMsg::C2S_update_spec_coin) { Data(); }
};

struct S2C_update_spec_coin_data {
    std::string type;
    float change = 0;
    // To be taken over as it stands: with a balance of 4.5 and a change of 0.5, adding the two
    // would count the change twice and give 5.
    float spec_coin = 0;  // The balance after the change.
    bool switch_open = false;
};
BOOST_DESCRIBE_STRUCT(S2C_update_spec_coin_data, (), (type, change, spec_coin, switch_open))
struct S2C_update_spec_coin final : S2CJsonProto<S2C_update_spec_coin_data> {
    S2C_update_spec_coin() : S2CJsonProto(WSNetMsg::S2C_update_spec_coin) {}
};

struct C2S_redeem_spec_coin_data {
    float amount = 0;
    std::string redeem_email;
    std::optional<std::string> mobile;
    // No default here, unlike `C2S_update_spec_coin_data`, so the sender must name the coin.
    std::string type;
    // A plain string, unlike in `C2S_redeem_cash_data`: left alone it is empty, not absent.
    std::string country;
};
BOOST_DESCRIBE_STRUCT(C2S_redeem_spec_coin_data, (), (amount, redeem_email, mobile, type, country))
struct C2S_redeem_spec_coin final : C2SJsonProto<C2S_redeem_spec_coin_data> {
    C2S_redeem_spec_coin() : C2SJsonProto(WSNetMsg::C2S_redeem_spec_coin) { Data(); }
};

struct S2C_redeem_spec_coin_data {};
BOOST_DESCRIBE_STRUCT(S2C_redeem_spec_coin_data, (), ())
struct S2C_redeem_spec_coin final : S2CJsonProto<S2C_redeem_spec_coin_data> {
    S2C_redeem_spec_coin() : S2CJsonProto(WSNetMsg::S2C_redeem_spec_coin) {}
};

struct C2S_redeem_history_data {
    std::string type = "PP";
};
BOOST_DESCRIBE_STRUCT(C2S_redeem_history_data, (), (type))
struct C2S_redeem_history final : C2SJsonProto<C2S_redeem_history_data> {
    C2S_redeem_history() : C2SJsonProto(WSNetMsg::C2S_redeem_history) { Data(); }
};

struct S2C_redeem_history_data {
    std::string type;
    std::vector<SpecCoinRecordData> records;
};
BOOST_DESCRIBE_STRUCT(S2C_redeem_history_data, (), (type, records))
struct S2C_redeem_history final : S2CJsonProto<S2C_redeem_history_data> {
    S2C_redeem_history() : S2CJsonProto(WSNetMsg::S2C_redeem_history) {
        // Until a reply is read, `records` is an empty list that can be walked without a null
        // check.
        data = std::make_shared<S2C_redeem_history_data>();
    }
};

}  // namespace tarvok
