/*
 * Each login restarts a loop timer, and each tick checks that the last beat was answered before
 * sending the next. The flag hasServerHeartBeat links the two directions: the server's answer
 * raises it and a tick lowers it. A tick that finds it still down hands over to LoginCtrl, whose
 * reconnecting leads to a new login.
 */
#include "game/app/login/heart_beat_ctrl.h"

#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/protocol/login_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"

namespace tarvok {

void HeartBeatCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, Bind(this, &HeartBeatCtrl::OnLoginSucceed));
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, Bind(this, &HeartBeatCtrl::OnLoginSucceed));
}

void HeartBeatCtrl::AddServerListener() { ListenServer<S2C_heartbeat>(Bind(this, &HeartBeatCtrl::OnS2C_heartbeat)); }

void HeartBeatCtrl::OnLoginSucceed() {
    // Raised beforehand, since the first tick has no earlier beat to judge. With the default of 6,
    // an unanswered beat is noticed at the next tick, 6 seconds later.
    hasServerHeartBeat = true;
    DateTimeMgr::Instance().SetServerCurrTimestamp(GetModel<LoginModel>().loginData->now);
    StopBeating();
    heartBeatTimer = TimerUtil::GlobalTimer().AddLoopTimer(heartBeatTime, Bind(this, &HeartBeatCtrl::Beat));
}

void HeartBeatCtrl::OnS2C_heartbeat(const S2C_heartbeat& message) {
    constexpr double kLongestReportedMilliseconds = 60000;
    // A server that could not save the beat for a full disk is still there; the refusal is told on its own.
    if (message.IsStoreFull()) hasServerHeartBeat = true;
    // Any other error leaves the flag down, so the next tick gives the connection up.
    if (message.HasError()) return;
    hasServerHeartBeat = true;
    DateTimeMgr::Instance().SetServerCurrTimestamp(message.Data().time);
    ChannelMgr::Instance().EndStatisticTimeEvent(StatisticConst::networkavailable_delay, kLongestReportedMilliseconds,
                                                 false);
}

void HeartBeatCtrl::Beat() {
    if (!std::exchange(hasServerHeartBeat, false)) {
        StopBeating();
        return LoginCtrl::Instance().AbandonConnection();
    }
    // If the send fails the flag is down already, and no delay is timed.
    if (C2S_heartbeat().Send()) ChannelMgr::Instance().StartStatisticTimeEvent(StatisticConst::networkavailable_delay);
}

void HeartBeatCtrl::StopBeating() {
    // The field is emptied before the disposal, so a repeated call does nothing.
    if (heartBeatTimer) std::exchange(heartBeatTimer, nullptr)->Dispose();
}

}  // namespace tarvok
