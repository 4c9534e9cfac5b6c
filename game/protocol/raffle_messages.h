// The raffle. Times are Unix seconds.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/nullable.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

// A past winner.
struct HistoryInfo {
    int NO = 0;  // The draw's number.
    std::string name;
    std::string icon;
    std::string country;
    int revealed_time = 0;
    int ticket = 0;
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(HistoryInfo, (), (NO, name, icon, country, revealed_time, ticket, price))

struct C2S_common_raffle_history_data {};
BOOST_DESCRIBE_STRUCT(C2S_common_raffle_history_data, (), ())
struct C2S_common_raffle_history final : C2SJsonProto<C2S_common_raffle_history_data> {
    C2S_common_raffle_history() : C2SJsonProto(WSNetMsg::C2S_common_raffle_history) {}
};

struct S2C_common_raffle_history_data {
    std::vector<HistoryInfo> history;
};
BOOST_DESCRIBE_STRUCT(S2C_common_raffle_history_data, (), (history))
struct S2C_common_raffle_history final : S2CJsonProto<S2C_common_raffle_history_data> {
    S2C_common_raffle_history() : S2CJsonProto(WSNetMsg::S2C_common_raffle_history) {}
};

struct C2S_common_raffle_pool_buy_ticket_data {
    int price_type = 0;  // The index of the pack in Conf::shop.
};
BOOST_DESCRIBE_STRUCT(C2S_common_raffle_pool_buy_ticket_data, (), (price_type))
struct C2S_common_raffle_pool_buy_ticket final : C2SJsonProto<C2S_common_raffle_pool_buy_ticket_data> {
    C2S_common_raffle_pool_buy_ticket() : C2SJsonProto(WSNetMsg::C2S_common_raffle_pool_buy_ticket) {}
};

struct S2C_common_raffle_pool_buy_ticket_data {};
BOOST_DESCRIBE_STRUCT(S2C_common_raffle_pool_buy_ticket_data, (), ())
struct S2C_common_raffle_pool_buy_ticket final : S2CJsonProto<S2C_common_raffle_pool_buy_ticket_data> {
    S2C_common_raffle_pool_buy_ticket() : S2CJsonProto(WSNetMsg::S2C_common_raffle_pool_buy_ticket) {}
};

struct C2S_common_raffle_pool_free_ticket_data {
    bool ad = false;  // Paid by a watched video.
};
BOOST_DESCRIBE_STRUCT(C2S_common_raffle_pool_free_ticket_data, (), (ad))
struct C2S_common_raffle_pool_free_ticket final : C2SJsonProto<C2S_common_raffle_pool_free_ticket_data> {
    C2S_common_raffle_pool_free_ticket() : C2SJsonProto(WSNetMsg::C2S_common_raffle_pool_free_ticket) {}
};

struct S2C_common_raffle_pool_free_ticket_data {};
BOOST_DESCRIBE_STRUCT(S2C_common_raffle_pool_free_ticket_data, (), ())
struct S2C_common_raffle_pool_free_ticket final : S2CJsonProto<S2C_common_raffle_pool_free_ticket_data> {
    S2C_common_raffle_pool_free_ticket() : S2CJsonProto(WSNetMsg::S2C_common_raffle_pool_free_ticket) {}
};

struct C2S_get_common_raffle_reward_data {};
BOOST_DESCRIBE_STRUCT(C2S_get_common_raffle_reward_data, (), ())
struct C2S_get_common_raffle_reward final : C2SJsonProto<C2S_get_common_raffle_reward_data> {
    C2S_get_common_raffle_reward() : C2SJsonProto(WSNetMsg::C2S_get_common_raffle_reward) {}
};

struct S2C_get_common_raffle_reward_data {};
BOOST_DESCRIBE_STRUCT(S2C_get_common_raffle_reward_data, (), ())
struct S2C_get_common_raffle_reward final : S2CJsonProto<S2C_get_common_raffle_reward_data> {
    S2C_get_common_raffle_reward() : S2CJsonProto(WSNetMsg::S2C_get_common_raffle_reward) {}
};

// The chances of the three prizes.
struct Probability {
    float reward1 = 0;
    float reward2 = 0;
    float reward3 = 0;
};
BOOST_DESCRIBE_STRUCT(Probability, (), (reward1, reward2, reward3))

struct C2S_common_raffle_extra_info_data {};
BOOST_DESCRIBE_STRUCT(C2S_common_raffle_extra_info_data, (), ())
struct C2S_common_raffle_extra_info final : C2SJsonProto<C2S_common_raffle_extra_info_data> {
    C2S_common_raffle_extra_info() : C2SJsonProto(WSNetMsg::C2S_common_raffle_extra_info) {}
};

struct S2C_common_raffle_extra_info_data {
    int ticket = 0;       // Tickets held.
    int rank = 0;         // The prize shown, from 1.
    double progress = 0;  // From 0 to 1.
    int is_free = 0;
    std::int64_t reveal_time = 0;  // Not 0 while a draw is being revealed.
    std::int64_t now = 0;
    int last_reward = 0;
    int credit = 0;  // Diamonds won.
    int USDs = 0;
    int reward_type = 0;
    Nullable<Probability> probability;
    int last_ad_buy_time = 0;
    int ad_lefts = 0;      // Tickets left to be paid by video.
    int cur_buy_cnt0 = 0;  // Packs bought today, by pack.
    int cur_buy_cnt1 = 0;
    int cur_buy_cnt2 = 0;
};
BOOST_DESCRIBE_STRUCT(S2C_common_raffle_extra_info_data, (),
                      (ticket, rank, progress, is_free, reveal_time, now, last_reward, credit, USDs, reward_type,
                       probability, last_ad_buy_time, ad_lefts, cur_buy_cnt0, cur_buy_cnt1, cur_buy_cnt2))
struct S2C_common_raffle_extra_info final : S2CJsonProto<S2C_common_raffle_extra_info_data> {
    S2C_common_raffle_extra_info() : S2CJsonProto(WSNetMsg::S2C_common_raffle_extra_info) {}
};

}  // namespace tarvok
