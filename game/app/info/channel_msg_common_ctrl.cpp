/*
 * Listens to the SDK's channel events and passes their results on. A sign-in and a phone number
 * take the same path: the personal record in `InfoModel` is changed, the whole record is sent to
 * the server, and the finish is announced to the other modules. Videos and shares skip the record
 * and go straight to the task counters.
 */
#include "game/app/info/channel_msg_common_ctrl.h"

#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/channel_raw_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/storage/serialize_util.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/net/messages/secret_mask.h"
#include "game/app/info/info_model.h"
#include "game/app/messages/channel_msg.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/protocol/player_messages.h"
#include "game/social/tasks/task_achievement.h"

namespace tarvok {
namespace {

// Dereferences the section unchecked, so the server must have delivered `personal` before a
// handler gets here.
Personal& PlayerPersonal() { return *GetModel<InfoModel>().infoData.personal; }

// Sends the complete record, so callers must change the model first.
void RequsetC2S_set_personal() {
    C2S_set_personal request;
    request.SetData(PlayerPersonal());
    request.Send();
}

}  // namespace

void ChannelMsg_CommonCtrl::AddListener() {
    ChannelDispatcher& channel = ChannelDispatcher::Instance();
    Listen(channel, ChannelMsg::OnLoginBindToken, Bind(this, &ChannelMsg_CommonCtrl::LoginBindToken));
    Listen(channel, ChannelRawMsg::OnAccountKitMobile, Bind(this, &ChannelMsg_CommonCtrl::BindMobile));
    Listen(channel, ChannelRawMsg::OnVideoAdRewarded, Bind(this, &ChannelMsg_CommonCtrl::PlayVedio));
    Listen(channel, ChannelRawMsg::ShareSuccess, Bind(this, &ChannelMsg_CommonCtrl::OnShareSuccess));
}

// Only what the account knows changes: the phone number and the server's own fields stay.
void ChannelMsg_CommonCtrl::LoginBindToken(const Payload& userInfo) {
    // Logged ahead of the success check, so that failed sign-ins show up too. The record carries a
    // token, hence the masking of the text.
    const auto& account = userInfo.As<FirebaseUserInfo>();
    LogUtil::Log("登陆绑定的Token   " + MaskSecrets(SerializeUtil::ToJson(account)));
    if (!account.isSuccess) return;

    Personal& personal = PlayerPersonal();
    personal.nick = account.nick;
    personal.icon = account.icon;
    personal.sex = account.sex;
    personal.email = account.email;
    personal.firebase_token = account.firebase_token;
    RequsetC2S_set_personal();
    // Announced straight after sending, without waiting for the server's answer.
    ctrlDispatcher->Dispatch(CtrlMsg::BindLoginTokenFinish);
}

void ChannelMsg_CommonCtrl::BindMobile(const Payload& number) {
    // Without a number there is nothing to store: the known one stays, and nothing is sent or
    // announced.
    if (number.IsNone() || number.AsText().empty()) return;
    PlayerPersonal().mobile = number.AsText();
    RequsetC2S_set_personal();
    ctrlDispatcher->Dispatch(CtrlMsg::BindMobileFinish);
}

// The amount is added to the task's progress, one for each event.
void ChannelMsg_CommonCtrl::PlayVedio() { TaskAchievementGlobal::Instance().SaveTaskOffset("Watch_N_videos", 1); }
void ChannelMsg_CommonCtrl::OnShareSuccess() { TaskAchievementGlobal::Instance().SaveTaskOffset("Have_N_share", 1); }

}  // namespace tarvok
