// Invitations, the daily check-in, broadcasts and rankings.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/records/player_records.h"
#include "game/protocol/ws_net_msg.h"

namespace tarvok {

// Each message pairs a plain data struct with a class that wraps it and carries its name. Change
// the fields in the struct and leave the wrapper alone.
struct C2S_invited_data {
    std::string code;  // The referral code that the player typed.
};
// The list must name every member: Boost.Describe reports just those listed, so a field added
// above but left out here stays invisible to code that walks the struct.
BOOST_DESCRIBE_STRUCT(C2S_invited_data, (), (code))
struct C2S_invited final : C2SJsonProto<C2S_invited_data> {
    // The qualified name picks the text constant, not this class, which has the same name.
    C2S_invited() : C2SJsonProto(WSNetMsg::C2S_invited) {}
};

struct S2C_invited_data {
    int invited = 0;
    int credit = 0;
};
BOOST_DESCRIBE_STRUCT(S2C_invited_data, (), (invited, credit))
struct S2C_invited final : S2CJsonProto<S2C_invited_data> {
    S2C_invited() : S2CJsonProto(WSNetMsg::S2C_invited) {}
};

struct C2S_invite_wakeup_data {};
// The empty list is still needed: without it Boost.Describe treats the type as undescribed rather
// than as one with no members.
BOOST_DESCRIBE_STRUCT(C2S_invite_wakeup_data, (), ())
struct C2S_invite_wakeup final : C2SJsonProto<C2S_invite_wakeup_data> {
    C2S_invite_wakeup() : C2SJsonProto(WSNetMsg::C2S_invite_wakeup) {}
};

struct S2C_invite_wakeup_data {};
BOOST_DESCRIBE_STRUCT(S2C_invite_wakeup_data, (), ())
struct S2C_invite_wakeup final : S2CJsonProto<S2C_invite_wakeup_data> {
    S2C_invite_wakeup() : S2CJsonProto(WSNetMsg::S2C_invite_wakeup) {}
};

struct C2S_invite_wakeup_collect_data {};
BOOST_DESCRIBE_STRUCT(C2S_invite_wakeup_collect_data, (), ())
struct C2S_invite_wakeup_collect final : C2SJsonProto<C2S_invite_wakeup_collect_data> {
    C2S_invite_wakeup_collect() : C2SJsonProto(WSNetMsg::C2S_invite_wakeup_collect) {}
};

struct S2C_invite_wakeup_collect_data {};
BOOST_DESCRIBE_STRUCT(S2C_invite_wakeup_collect_data, (), ())
struct S2C_invite_wakeup_collect final : S2CJsonProto<S2C_invite_wakeup_collect_data> {
    S2C_invite_wakeup_collect() : S2CJsonProto(WSNetMsg::S2C_invite_wakeup_collect) {}
};

struct C2S_daily_check_in_data {};
BOOST_DESCRIBE_STRUCT(C2S_daily_check_in_data, (), ())
struct C2S_daily_check_in final : C2SJsonProto<C2S_daily_check_in_data> {
    C2S_daily_check_in() : C2SJsonProto(WSNetMsg::C2S_daily_check_in) {}
};

struct S2C_daily_check_in_data {
    int credit = 0;  // Diamonds granted.
    // Can be null, so test it before reading the day or the time of the next check-in.
    Nullable<BasicDailyCheckIn> daily_check_in;
};
BOOST_DESCRIBE_STRUCT(S2C_daily_check_in_data, (), (credit, daily_check_in))
struct S2C_daily_check_in final : S2CJsonProto<S2C_daily_check_in_data> {
    S2C_daily_check_in() : S2CJsonProto(WSNetMsg::S2C_daily_check_in) {}
};

// A text in the default language, and its translations.
struct BroadcastMsg {
    std::string def;
    // Starts as null, unlike the optional texts that start empty, so a missing translation can be
    // told from an empty one. Nothing here falls back on def.
    std::optional<std::string> FR;
    std::optional<std::string> BR;
};
BOOST_DESCRIBE_STRUCT(BroadcastMsg, (), (def, FR, BR))

struct C2S_broadcast_data {
    Nullable<BroadcastMsg> msg;
};
BOOST_DESCRIBE_STRUCT(C2S_broadcast_data, (), (msg))
struct C2S_broadcast final : C2SJsonProto<C2S_broadcast_data> {
    C2S_broadcast() : C2SJsonProto(WSNetMsg::C2S_broadcast) {}
};

struct S2C_broadcast_data {
    int pri = 0;  // The priority.
    // The same type serves C2S_broadcast_data, so a language added to BroadcastMsg changes the
    // request as well.
    Nullable<BroadcastMsg> msg;
    std::string pg;
};
BOOST_DESCRIBE_STRUCT(S2C_broadcast_data, (), (pri, msg, pg))
struct S2C_broadcast final : S2CJsonProto<S2C_broadcast_data> {
    S2C_broadcast() : S2CJsonProto(WSNetMsg::S2C_broadcast) {}
};

// The names of the rankings.
namespace Rank_V2_Const {
// The text, not the constant's name, is what a request carries.
inline constexpr const char* credit = "credit";
inline constexpr const char* max_score = "max_score";
inline constexpr const char* commission = "commission";
}  // namespace Rank_V2_Const

struct UserInfoData {
    int score = 0;
    int num = 0;
    std::string name;
    int change_num = 0;
    std::string icon;
    int sub_score = 0;
};
BOOST_DESCRIBE_STRUCT(UserInfoData, (), (score, num, name, change_num, icon, sub_score))

struct CurSeason {
    // A text, whereas the num of UserInfoData is an int.
    std::string num;
    std::vector<UserInfoData> ranking;
    // The player's own line is kept apart from the list and can be null; PreSeason has no such
    // field.
    Nullable<UserInfoData> personal_ranking;
};
BOOST_DESCRIBE_STRUCT(CurSeason, (), (num, ranking, personal_ranking))

struct PreSeason {
    std::string num;
    std::vector<UserInfoData> ranking;
};
BOOST_DESCRIBE_STRUCT(PreSeason, (), (num, ranking))

struct C2S_ranking_v2_data {
    std::string name;
    bool personal_only = false;
};
BOOST_DESCRIBE_STRUCT(C2S_ranking_v2_data, (), (name, personal_only))
struct C2S_ranking_v2 final : C2SJsonProto<C2S_ranking_v2_data> {
    C2S_ranking_v2() : C2SJsonProto(WSNetMsg::C2S_ranking_v2) {}

    // Replaces the whole record, so a name set before the call is lost. InitData(true) leaves name
    // as "max_score" and personal_only as true; for another ranking, set Data().name afterwards.
    // The designated initializers must keep the order in which the members are declared.
    void InitData(bool onlyPerson) { Data() = {.name = Rank_V2_Const::max_score, .personal_only = onlyPerson}; }
};

struct S2C_ranking_v2_data {
    int next_season_time = 0;
    // Either season can be null independently of the other, so each needs its own test.
    Nullable<CurSeason> cur_season;
    Nullable<PreSeason> pre_season;
};
BOOST_DESCRIBE_STRUCT(S2C_ranking_v2_data, (), (next_season_time, cur_season, pre_season))
struct S2C_ranking_v2 final : S2CJsonProto<S2C_ranking_v2_data> {
    S2C_ranking_v2() : S2CJsonProto(WSNetMsg::S2C_ranking_v2) {}
};

}  // namespace tarvok
