// Saving and fetching the preferences record.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "framework/net/messages/json_proto.h"
#include "game/protocol/nullable.h"
#include "game/protocol/ws_net_msg.h"
#include "game/services/preferences/preferences.h"

namespace tarvok {

// Carried by no message.
struct C2S_preferences_data {
    std::string key = "3";
};
BOOST_DESCRIBE_STRUCT(C2S_preferences_data, (), (key))

// The payload is an object of the changed keys and their values. There is no answer.
struct C2S_preferences final : C2SJsonProto<Json> {
    C2S_preferences() : C2SJsonProto(WSNetMsg::C2S_preferences) {}
};

struct C2S_get_preference_data {
    std::string uid;
};
BOOST_DESCRIBE_STRUCT(C2S_get_preference_data, (), (uid))
struct C2S_get_preference final : C2SJsonProto<C2S_get_preference_data> {
    C2S_get_preference() : C2SJsonProto(WSNetMsg::C2S_get_preference) {}
};

struct S2C_get_preference_data {
    Nullable<Preferences> preferences;
};
BOOST_DESCRIBE_STRUCT(S2C_get_preference_data, (), (preferences))
struct S2C_get_preference final : S2CJsonProto<S2C_get_preference_data> {
    S2C_get_preference() : S2CJsonProto(WSNetMsg::S2C_get_preference) {}
};

}  // namespace tarvok
