// What the server says to a login. Times are Unix seconds.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "game/protocol/records/conf.h"
#include "game/protocol/records/info_sections.h"
#include "game/services/preferences/preferences.h"

namespace tarvok {

// A newer version of the application. It goes on to the SDK as it came, nulls too.
struct Update {
    bool must = false;
    std::optional<std::string> ver = "";
    std::optional<std::string> pg = "";
    std::optional<std::string> log = "";  // The change notes.
    std::optional<std::string> url;
    std::optional<std::string> md5;
};
BOOST_DESCRIBE_STRUCT(Update, (), (must, ver, pg, log, url, md5))

struct GameSettingsInfo {
    std::string hash;
    std::string zip;  // The tables, zlib-compressed, as Base64; empty when the cached copy is current.
};
BOOST_DESCRIBE_STRUCT(GameSettingsInfo, (), (hash, zip))

struct S2C_reg_login_data {
    double must_delay = 0;  // Seconds to wait, with the error "RELOGIN MUST DELAY".
    std::string uid;
    int login_cnt = 0;
    int login_days = 0;
    std::string ip_country;
    std::string country;
    std::string rc;
    std::string rating_ui;
    Nullable<Update> update;
    std::string ui;
    std::string unlock_game;
    bool b = false;
    std::string invite_code;
    int now = 0;
    int reg_time = 0;
    Nullable<Basic> basic;
    Nullable<Personal> personal;
    Nullable<Preferences> preferences;
    double gifts_credit_exchange_rate = 0;  // Diamonds for one unit of cash.
    double tz = 0;
    bool need_app_list = false;
    Nullable<InviteWakeup> invite_wakeup;
    std::string conf_hash;
    Nullable<Conf> conf;                            // Left out when the cached copy is current.
    std::string game_settings_url;                  // On a plain socket.
    Nullable<GameSettingsInfo> game_settings_info;  // On a secure one.
    Nullable<S2C_info_data> extra_fields;
};
BOOST_DESCRIBE_STRUCT(S2C_reg_login_data, (),
                      (must_delay, uid, login_cnt, login_days, ip_country, country, rc, rating_ui, update, ui,
                       unlock_game, b, invite_code, now, reg_time, basic, personal, preferences,
                       gifts_credit_exchange_rate, tz, need_app_list, invite_wakeup, conf_hash, conf, game_settings_url,
                       game_settings_info, extra_fields))

}  // namespace tarvok
