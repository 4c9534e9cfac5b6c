// The ids of MainThreadDispatcher's messages. A trailing comment names the
// payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace banyox::MainThreadMsg {

inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;
inline constexpr MsgId App_Focus_True = 1;   // true
inline constexpr MsgId App_Pause_False = 2;  // false

}  // namespace banyox::MainThreadMsg
