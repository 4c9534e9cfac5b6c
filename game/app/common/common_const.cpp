/*
 * Stores the flags by which windows hold each other back, and logs and sends a message when a hold
 * is lifted.
 */
#include "game/app/common/common_const.h"

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "game/app/messages/ctrl_msg.h"

namespace tarvok {
namespace {

void Announce(const char* logLine, MsgId message) {
    LogUtil::Log(logLine);
    CtrlDispatcher::Instance().Dispatch(message);
}

}  // namespace

void CommonConst::SetOpenBroadcastFunc(bool value) {
    // Set before the message goes out, so a listener that reads the flag back gets the new value.
    // Passing true again sends again.
    openBroadcastFunc = value;
    if (value) Announce("我冲洗开启了大喇叭", CtrlMsg::EnableBroadcast);
}

void CommonConst::SetUpdataStatus(bool value) {
    updataStatus = value;
    if (!value) Announce("我关闭了更新界面", CtrlMsg::EnableReconect);
}

void CommonConst::SetRewardAniStatus(bool value) {
    rewardAniStatus = value;
    if (!value) Announce("我停止了动画界面", CtrlMsg::EnableBasicInfo);
}

}  // namespace tarvok
