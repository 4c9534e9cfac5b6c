// What the SDK's side of the game tells the server: ads, the install referrer, push notifications and purchases.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/records/player_records.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

struct C2S_adwords_data {
    std::string referrer;
};
BOOST_DESCRIBE_STRUCT(C2S_adwords_data, (), (referrer))
struct C2S_adwords final : C2SJsonProto<C2S_adwords_data> {
    C2S_adwords() : C2SJsonProto(WSNetMsg::C2S_adwords) {}
};

// As the SDK reported it.
struct C2S_ad_event_data {
    std::optional<std::string> sdk;
    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> event;
};
BOOST_DESCRIBE_STRUCT(C2S_ad_event_data, (), (sdk, type, id, name, event))
struct C2S_ad_event final : C2SJsonProto<C2S_ad_event_data> {
    C2S_ad_event() : C2SJsonProto(WSNetMsg::C2S_ad_event) {}
};

struct C2S_push_data {
    std::string type;
    std::string content;
    std::optional<std::string> title;
    int start = 0;  // Unix seconds, as is `end`.
    int end = 0;
    int interval = 0;  // 0 unless it repeats.
};
BOOST_DESCRIBE_STRUCT(C2S_push_data, (), (type, content, title, start, end, interval))
struct C2S_push final : C2SJsonProto<C2S_push_data> {
    C2S_push() : C2SJsonProto(WSNetMsg::C2S_push) { Data(); }
};

struct S2C_push final : S2CJsonProto<Json> {
    S2C_push() : S2CJsonProto(WSNetMsg::S2C_push) {}
};

struct C2S_clear_push_data {
    std::vector<std::string> types;
};
BOOST_DESCRIBE_STRUCT(C2S_clear_push_data, (), (types))
struct C2S_clear_push final : C2SJsonProto<C2S_clear_push_data> {
    C2S_clear_push() : C2SJsonProto(WSNetMsg::C2S_clear_push) { Data(); }
};

struct C2S_verify_token_data {
    std::optional<std::string> orderId;
    std::optional<std::string> packageName;
    std::optional<std::string> productId;
    std::optional<std::string> purchaseToken;
};
BOOST_DESCRIBE_STRUCT(C2S_verify_token_data, (), (orderId, packageName, productId, purchaseToken))
struct C2S_verify_token final : C2SJsonProto<C2S_verify_token_data> {
    C2S_verify_token() : C2SJsonProto(WSNetMsg::C2S_verify_token) {}

    void InitData() { data = std::make_shared<C2S_verify_token_data>(); }
};

struct S2C_verify_token_data {
    int status = 0;
    Nullable<IAP_Item> IAP_item;
};
BOOST_DESCRIBE_STRUCT(S2C_verify_token_data, (), (status, IAP_item))
struct S2C_verify_token final : S2CJsonProto<S2C_verify_token_data> {
    S2C_verify_token() : S2CJsonProto(WSNetMsg::S2C_verify_token) {}
};

struct C2S_consume_IAP_item_data {
    std::string productId;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(C2S_consume_IAP_item_data, (), (productId, count))
struct C2S_consume_IAP_item final : C2SJsonProto<C2S_consume_IAP_item_data> {
    C2S_consume_IAP_item() : C2SJsonProto(WSNetMsg::C2S_consume_IAP_item) {}
};

struct S2C_consume_IAP_item_data {
    std::string productId;
    int count = 0;
    int status = 0;
};
BOOST_DESCRIBE_STRUCT(S2C_consume_IAP_item_data, (), (productId, count, status))
struct S2C_consume_IAP_item final : S2CJsonProto<S2C_consume_IAP_item_data> {
    S2C_consume_IAP_item() : S2CJsonProto(WSNetMsg::S2C_consume_IAP_item) {}
};

}  // namespace tarvok
