// The ids of ModelDispatcher's messages. None carries a payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace tarvok::ModelMsg {

inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;

// A balance changed.
inline constexpr MsgId Database_UpdateUSD = 1;
inline constexpr MsgId Database_UpdateCredit = 2;
inline constexpr MsgId Database_UpdateGPCard = 3;

}  // namespace tarvok::ModelMsg
