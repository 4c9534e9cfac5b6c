// The messages after which no answer to an earlier request will come, because its connection has gone or is being
// made again. A feature that waits for an answer stops waiting on each of them.
#pragma once

#include <array>

#include "framework/core/messages/app_msg.h"

namespace tarvok {

inline constexpr std::array kConnectionLossMsgs{AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
                                                AppMsg::WebSocketServer_HeatBeatOverTime,
                                                AppMsg::WebSocketServer_ConnectStart};

}  // namespace tarvok
