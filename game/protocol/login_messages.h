// Logging in, staying connected, and the notices that the server sends unasked.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/records/login_answer.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

// The device and the application.
struct Info {
    std::string pg;
    std::string ver;
    int ver_code = 0;
    int sdk_int = 0;
    std::string lang;
    std::string dev_fac;
    std::string dev_model;
    std::string network;
    std::string resolution;  // "{width}x{height}".
    std::string channel;
    std::string imsi;
    int tz = 0;  // Whole hours from UTC.
    std::string os_ver;
};
BOOST_DESCRIBE_STRUCT(Info, (),
                      (pg, ver, ver_code, sdk_int, lang, dev_fac, dev_model, network, resolution, channel, imsi, tz,
                       os_ver))

// What identifies the player.
struct CryptInfo {
    std::string aid;
    std::optional<std::string> rc;
    std::string umid;
    std::optional<std::string> uid;  // From the last login.
};
BOOST_DESCRIBE_STRUCT(CryptInfo, (), (aid, rc, umid, uid))

struct GameSettingsReqInfo {
    std::optional<std::string> hash;  // Of the cached game settings.
    bool zip = false;
};
BOOST_DESCRIBE_STRUCT(GameSettingsReqInfo, (), (hash, zip))

struct C2S_reg_login_data {
    std::string pg;
    int ver_code = 0;
    Nullable<Info> info;
    Nullable<CryptInfo> crypt_info;
    std::optional<std::string> conf_hash;  // Of the cached operation configuration.
    bool d = true;                         // The SDK's debug flag.
    bool relogin = false;
    bool game_settings = false;
    Nullable<GameSettingsReqInfo> game_settings_info;  // Only on a secure socket.
    std::vector<std::string> extra_fields;             // The info sections wanted with the answer.
};
BOOST_DESCRIBE_STRUCT(C2S_reg_login_data, (),
                      (pg, ver_code, info, crypt_info, conf_hash, d, relogin, game_settings, game_settings_info,
                       extra_fields))
struct C2S_reg_login final : C2SJsonProto<C2S_reg_login_data> {
    C2S_reg_login() : C2SJsonProto(WSNetMsg::C2S_reg_login) {}
};

struct S2C_reg_login final : S2CJsonProto<S2C_reg_login_data> {
    S2C_reg_login() : S2CJsonProto(WSNetMsg::S2C_reg_login) {}
};

struct C2S_heartbeat_data {};
BOOST_DESCRIBE_STRUCT(C2S_heartbeat_data, (), ())
struct C2S_heartbeat final : C2SJsonProto<C2S_heartbeat_data> {
    C2S_heartbeat() : C2SJsonProto(WSNetMsg::C2S_heartbeat) {}
};

struct S2C_heartbeat_data {
    int time = 0;  // Unix seconds.
};
BOOST_DESCRIBE_STRUCT(S2C_heartbeat_data, (), (time))
struct S2C_heartbeat final : S2CJsonProto<S2C_heartbeat_data> {
    S2C_heartbeat() : S2CJsonProto(WSNetMsg::S2C_heartbeat) {}
};

struct S2C_unlogined final : S2CJsonProto<Json> {
    S2C_unlogined() : S2CJsonProto(WSNetMsg::S2C_unlogined) {}
};

struct S2C_except final : S2CJsonProto<Json> {
    S2C_except() : S2CJsonProto(WSNetMsg::S2C_except) {}
};

}  // namespace tarvok
