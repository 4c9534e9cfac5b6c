// The game's own ids on ChannelDispatcher, above those of ChannelRawMsg.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace tarvok::ChannelMsg {

inline constexpr MsgId BASE = 1000;
inline constexpr MsgId OnLoginBindToken = 1000;  // FirebaseUserInfo

}  // namespace tarvok::ChannelMsg
