// The player's information, personal data and balances.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/records/info_sections.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

struct C2S_info_data {
    std::vector<std::string> fields;  // The sections wanted.
};
BOOST_DESCRIBE_STRUCT(C2S_info_data, (), (fields))
struct C2S_info final : C2SJsonProto<C2S_info_data> {
    C2S_info() : C2SJsonProto(WSNetMsg::C2S_info) {}

    static constexpr const char* field_basic = "basic";
    static constexpr const char* field_credits = "credits";
    static constexpr const char* field_msgs = "msgs";
    static constexpr const char* field_gifts = "gifts";
    static constexpr const char* field_personal = "personal";
    static constexpr const char* field_invite = "invite";
    static constexpr const char* field_share_tasks = "share_tasks";
    static constexpr const char* field_invite_wakeup = "invite_wakeup";
    static constexpr const char* field_redeem_cashes = "redeem_cashes";
};

struct S2C_info final : S2CJsonProto<S2C_info_data> {
    S2C_info() : S2CJsonProto(WSNetMsg::S2C_info) {}
};

// A null field erases nothing.
struct C2S_set_personal_data {
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    std::optional<std::string> sex;
    std::optional<std::string> mobile;
    std::optional<std::string> email;
    std::optional<std::string> firebase_token;
};
BOOST_DESCRIBE_STRUCT(C2S_set_personal_data, (), (nick, icon, sex, mobile, email, firebase_token))
struct C2S_set_personal final : C2SJsonProto<C2S_set_personal_data> {
    C2S_set_personal() : C2SJsonProto(WSNetMsg::C2S_set_personal) {}

    void SetData(const Personal& personal);
};

struct S2C_set_personal final : S2CJsonProto<Json> {
    S2C_set_personal() : S2CJsonProto(WSNetMsg::S2C_set_personal) {}
};

// A balance change names the table cells that justify it, each as [table, row position, field]; `from` is the first of
// them joined by "_". Ask for changes through PreferencesMgr, which keeps them while offline.

struct C2S_update_usd_data {
    float change = 0;
    std::string from;
    Json conf_pos;
    Json day_limit_conf_pos;
    Json total_limit_conf_pos;
};
BOOST_DESCRIBE_STRUCT(C2S_update_usd_data, (), (change, from, conf_pos, day_limit_conf_pos, total_limit_conf_pos))
struct C2S_update_usd final : C2SJsonProto<C2S_update_usd_data> {
    C2S_update_usd() : C2SJsonProto(WSNetMsg::C2S_update_usd) {}
};

struct S2C_update_usd_data {
    double usd = 0;  // The balance after the change.
};
BOOST_DESCRIBE_STRUCT(S2C_update_usd_data, (), (usd))
struct S2C_update_usd final : S2CJsonProto<S2C_update_usd_data> {
    S2C_update_usd() : S2CJsonProto(WSNetMsg::S2C_update_usd) {}
};

struct C2S_update_credit_data {
    int change = 0;
    std::string from;
    Json conf_pos;
};
BOOST_DESCRIBE_STRUCT(C2S_update_credit_data, (), (change, from, conf_pos))
struct C2S_update_credit final : C2SJsonProto<C2S_update_credit_data> {
    C2S_update_credit() : C2SJsonProto(WSNetMsg::C2S_update_credit) {}
};

struct S2C_update_credit_data {
    int credit = 0;  // The balance after the change.
};
BOOST_DESCRIBE_STRUCT(S2C_update_credit_data, (), (credit))
struct S2C_update_credit final : S2CJsonProto<S2C_update_credit_data> {
    S2C_update_credit() : S2CJsonProto(WSNetMsg::S2C_update_credit) {}
};

}  // namespace tarvok
