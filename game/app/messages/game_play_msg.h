// The ids of GamePlayDispatcher's messages. A trailing comment names the
// payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace tarvok::GamePlayMsg {

inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;

// Levels and stages.
inline constexpr MsgId LevelStart = 30000;
inline constexpr MsgId StageStart = 30001;
inline constexpr MsgId StageExtraLife = 30002;
inline constexpr MsgId StageWin = 30003;
inline constexpr MsgId StageFailed = 30004;
inline constexpr MsgId LevelWin = 30005;
inline constexpr MsgId LevelFailed = 30006;

// Knives.
inline constexpr MsgId ShootKnife = 30100;
inline constexpr MsgId KnifeOnSpinBoard = 30101;  // the knife's position
inline constexpr MsgId KnifeOnKnife = 30102;      // the knife's position

}  // namespace tarvok::GamePlayMsg
