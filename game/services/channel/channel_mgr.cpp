/*
 * Ties the SDK channel to the game. Init subscribes to the SDK's raw events, the platform tip
 * message and the server's push answer; StartUp then makes the timer that polls for a rewarded
 * video, and Dispose ends both. Sharing builds its text from the login's data, so it needs a login
 * that brought the configuration and its share links. The referrer takes the other path, from the
 * SDK to the server, and reads no login data.
 */
#include "game/services/channel/channel_mgr.h"

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/messages/channel_raw_msg.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer_util.h"
#include "framework/net/channel/channel.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/channel_msg.h"
#include "game/config/common_vo_static.h"
#include "game/protocol/channel_messages.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/json_fields.h"

namespace tarvok {

struct ShareContent {
    std::string whatsapp;
    std::string more;  // For every other target.
};
// The member names serve as the keys of the JSON text handed to the SDK, so renaming one changes
// what the SDK receives.
BOOST_DESCRIBE_STRUCT(ShareContent, (), (whatsapp, more))

namespace {

constexpr const char* kProductWord = "tarvok";

}  // namespace

void ChannelMgr::Init() {
    BaseMgr::Init();
    ChannelDispatcher& sdk = ChannelDispatcher::Instance();
    Listen(sdk, ChannelRawMsg::OnLoginBindToken, Bind(this, &ChannelMgr::OnLoginBindToken));
    Listen(sdk, ChannelRawMsg::SendAdwords, Bind(this, &ChannelMgr::SendAdwords));
    Listen(sdk, ChannelRawMsg::OnInterstitialAdClose, Bind(this, &ChannelMgr::OnInterstitialAdClose));
    Listen(sdk, ChannelRawMsg::OnVideoAdFaiToLoaded, Bind(this, &ChannelMgr::OnVideoAdFaiToLoaded));
    Listen(sdk, ChannelRawMsg::OnVideoAdOpen, Bind(this, &ChannelMgr::OnVideoAdOpen));
    Listen(sdk, ChannelRawMsg::OnVideoAdRewarded, Bind(this, &ChannelMgr::OnVideoAdRewarded));
    Listen(sdk, ChannelRawMsg::OnVideoAdClosed, Bind(this, &ChannelMgr::OnVideoAdClosed));
    Listen(sdk, ChannelRawMsg::OnAdEvent, Bind(this, &ChannelMgr::OnAdEvent));
    Listen(AppDispatcher::Instance(), AppMsg::UI_ShowPlatformTipsUI, Bind(this, &ChannelMgr::OnShowPlatformTipsUI));
    ListenServer(WSNetMsg::S2C_push, Bind(this, &ChannelMgr::OnPushResp));
}

void ChannelMgr::StartUp() {
    BaseMgr::StartUp();
    videoAdCheckTimer_ =
        TimerUtil::GlobalTimer().AddLoopTimer(loopCheckVideoAdTime, Bind(this, &ChannelMgr::OnVideoAdCheck));
    // The timer starts paused; RefreshVideoAdState wakes it when no video is loaded.
    SetVideoAdCheckActive(false);
}

void ChannelMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    // The exchange leaves the pointer null, so a second Dispose skips the timer and a late
    // SetVideoAdCheckActive does nothing.
    if (const auto timer = std::exchange(videoAdCheckTimer_, nullptr)) timer->Dispose();
}

void ChannelMgr::OnShowPlatformTipsUI(const Payload& param) {
    // A payload that is not text shows an empty toast.
    Channel::Current().toast(param.IsText() ? param.AsText() : std::string());
}

void ChannelMgr::Share(const std::string& code, bool isWhitelist) {
    LogUtil::LogFormat("[ChannelMgr]分享 code:{0} isWhitelist:{1}", code, isWhitelist);
    ShareText(isWhitelist ? AppCommonVOStatic::ShareContentWhiteList : AppCommonVOStatic::ShareContentBlackList, code);
    SendEventByUserKind(StatisticConst::new_user_share, StatisticConst::share);
}

void ChannelMgr::PayPalTrialShare() {
    const std::string& code = GetModel<LoginModel>().loginData->invite_code;
    LogUtil::LogFormat("[ChannelMgr]PayPal体验卡分享 code:{0} ", code);
    ShareText(AppCommonVOStatic::ShareContentPayPalTrial, code);
    SendStatisticEvent(StatisticConst::paypaltrial_share);
}

void ChannelMgr::ShareText(const std::string& shareTemplate, const std::string& code) {
    const ShareLinks& links = *GetModel<LoginModel>().loginData->conf->share_links;
    // The product word fills the template's first place and the code its second.
    const std::string text = Format(shareTemplate, kProductWord, code);
    // The code also goes straight onto the end of each link, with nothing between: a link ending
    // in "c=" and the code AB12 give "c=AB12". The configured links must therefore end where a
    // code can follow.
    const ShareContent content{.whatsapp = text + links.whatsapp + code, .more = text + links.more + code};
    Channel::Current().share(platform::ToJson(content).Dump());
}

void ChannelMgr::SendAdwords() {
    const std::string referrer = Channel::Current().getAdWords();
    // No referrer means no request at all.
    if (referrer.empty()) return;
    C2S_adwords request;
    request.Data().referrer = referrer;
    // Sent at once rather than through the request's own Send, because the referrer may be
    // reported before the login has succeeded.
    WSNetMgr::Instance().ImmediateSend(request);
    LogUtil::Log("[ChannelMgr]SendAdwords adwords:" + referrer);
}

void ChannelMgr::OnLoginBindToken(const Payload& param) {
    auto record = platform::FromJson<FirebaseUserInfo>(Json::Parse(param.AsText()));
    // Goes out on the dispatcher that brought the text. The raw event carries JSON, this one the
    // parsed record, so listeners must choose the constant that matches the payload they expect.
    ChannelDispatcher::Instance().Dispatch(ChannelMsg::OnLoginBindToken, Payload::Share(std::move(record)));
}

}  // namespace tarvok
