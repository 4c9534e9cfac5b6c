// ChannelMgr: rewarded videos and interstitials.
#include "framework/core/app/app.h"
#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/core/timer/timer.h"
#include "framework/net/channel/channel.h"
#include "game/app/login/login_model.h"
#include "game/protocol/channel_messages.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/json_fields.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

// The limit of the wait screen, separate from loopCheckVideoAdTime although both are 5.
constexpr float kVideoOpenWaitSeconds = 5;
constexpr float kPercent = 100;

void ShowVideoFailedTip() { App::ShowPlatformTipsUI(ChannelMgr::VideoAdFailedInfo); }

}  // namespace

void ChannelMgr::ShowVideoAd(const std::string& videoAdId, AdAnswer callback) {
    if (!Channel::Current().isPreLoadVideoAdSuccess(videoAdId)) {
        // Starts loading, so that a later try can succeed. This path leaves videoAdCallBack_
        // alone, and a pending request keeps its answer.
        PreloadVideoAd(videoAdId);
        App::ShowPlatformTipsUI(VideoAdLoadingInfo);
        return callback(false);
    }
    App::DisplayWaitTimeUI(kVideoOpenWaitSeconds, Bind(&ShowVideoFailedTip));
    // Stored before the SDK is called, so that an event raised inside showVideoAd already finds
    // it.
    videoAdCallBack_ = std::move(callback);
    Channel::Current().showVideoAd(videoAdId, 0);
    SendEventByUserKind(StatisticConst::new_user_video_ad_play, StatisticConst::video_ad_play);
}

void ChannelMgr::PreloadVideoAd(const std::string& videoAdId) { Channel::Current().preLoadVideoAd(videoAdId); }

// Cleared first, so that an answer which asks for the next video keeps that one's answer. Guarded, so that the wait
// screen closes whatever the answer does.
void ChannelMgr::AnswerVideo(bool isRewarded) {
    Guarded("a video's answer", [&] { std::exchange(videoAdCallBack_, nullptr)(isRewarded); });
}

void ChannelMgr::OnVideoAdOpen() { App::HideWaitUI(); }

void ChannelMgr::OnVideoAdRewarded() {
    // Takes the answer out of its slot, so a close event that comes afterwards cannot add a false
    // to the reward.
    AnswerVideo(true);
    RefreshVideoAdState();
    App::HideWaitUI();
    SendEventByUserKind(StatisticConst::new_user_video_ad_complete, StatisticConst::video_ad_complete);
}

void ChannelMgr::OnVideoAdClosed() {
    // The false reaches the caller only if no reward event has emptied the slot before.
    AnswerVideo(false);
    RefreshVideoAdState();
    App::HideWaitUI();
}

void ChannelMgr::OnVideoAdFaiToLoaded() {
    AnswerVideo(false);
    App::HideWaitUI();
    ShowVideoFailedTip();
    // Loads the default placement, whichever one the request named.
    PreloadVideoAd();
}

void ChannelMgr::RefreshVideoAdState() {
    // Asks about the default placement only; the flag says nothing of other ids.
    isVideoAdFinish_ = Channel::Current().isPreLoadVideoAdSuccess(AdsConst::Video_AdId);
    if (isVideoAdFinish_) return;
    onVideoAdStateFunc_(false);
    // From here OnVideoAdCheck takes over and asks again every loopCheckVideoAdTime seconds.
    SetVideoAdCheckActive(true);
    PreloadVideoAd();
}

void ChannelMgr::OnVideoAdCheck() {
    if (isVideoAdFinish_) return SetVideoAdCheckActive(false);
    isVideoAdFinish_ = Channel::Current().isPreLoadVideoAdSuccess(AdsConst::Video_AdId);
    if (!isVideoAdFinish_) return PreloadVideoAd();
    // With nobody bound the timer runs on for one more tick: this one has set the flag, and the
    // next stops at the first line. A function bound later learns of the video from the flag.
    if (!onVideoAdStateFunc_) return;
    onVideoAdStateFunc_(true);
    SetVideoAdCheckActive(false);
}

void ChannelMgr::StartBindVideoAdState(Callback<bool> func) {
    onVideoAdStateFunc_ = std::move(func);
    // Relies on the flag of the last check, without asking the SDK anew.
    if (isVideoAdFinish_) return onVideoAdStateFunc_(true);
    RefreshVideoAdState();
}

void ChannelMgr::EndBindVideoAdState() {
    onVideoAdStateFunc_ = nullptr;
    SetVideoAdCheckActive(false);
}

void ChannelMgr::SetVideoAdCheckActive(bool isActive) {
    // The timer exists only between StartUp and Dispose; outside that span the call has no effect.
    if (videoAdCheckTimer_) videoAdCheckTimer_->SetActive(isActive);
}

bool ChannelMgr::CanShowInterstitial() const {
    // Needs a login whose data includes the basic section.
    const double percent = GetModel<LoginModel>().loginData->basic->IDP;
    // IDP is a percentage: 30 becomes 0.3, so a draw of 0.25 shows the ad and one of 0.4 does not.
    const float probability = static_cast<float>(percent) / kPercent;
    // The strict comparison below would refuse a zero chance anyway; leaving here spares the draw
    // and logs the reason.
    if (probability == 0) {
        LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial 不显示插屏 IDP:{0} probability:{1}", percent, probability);
        return false;
    }
    const float draw = platform::Random::Value();
    const bool canShow = draw < probability;
    LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial probability:{0} randomSeed:{1} 是否显示插屏{2}", probability,
                       draw, canShow);
    return canShow;
}

void ChannelMgr::ShowInterstitialAd(const std::string& adPlacement, AdAnswer callBack) {
    // Returns before the slot is touched, so a refused request leaves the answer of an earlier ad
    // in place.
    if (!CanShowInterstitial()) return;
    interstitialAdCallBack_ = std::move(callBack);
    Channel::Current().showInterstitialAd(adPlacement);
    SendEventByUserKind(StatisticConst::new_user_interstitial_ad_show, StatisticConst::interstitial_ad_show);
}

// The three placements share one gate and one answer slot, so a later ad that passes the gate
// replaces an answer still waiting.
void ChannelMgr::ShowClosePanelInterstitialAd(AdAnswer callBack) {
    ShowInterstitialAd(AdsConst::ClosePanel_InterstitialAdId, std::move(callBack));
}

void ChannelMgr::ShowGetRewardInterstitialAd(AdAnswer callBack) {
    ShowInterstitialAd(AdsConst::GetReward_InterstitialAdId, std::move(callBack));
}

void ChannelMgr::ShowGameEndInterstitialAd(AdAnswer callBack) {
    ShowInterstitialAd(AdsConst::GameOver_InterstitialAdId, std::move(callBack));
}

// Loading does not pass the gate, so an ad loaded here may still be refused when it is to be
// shown.
void ChannelMgr::preClosePanelLoadInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(AdsConst::ClosePanel_InterstitialAdId);
}

void ChannelMgr::preGetRewardLoadInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(AdsConst::GetReward_InterstitialAdId);
}

void ChannelMgr::preGetRewardInterstitialAd() {
    Channel::Current().preLoadInterstitialAd(AdsConst::GameOver_InterstitialAdId);
}

bool ChannelMgr::isPreLoadIntersititialAd() const {
    return Channel::Current().isPreLoadIntersititialAd(AdsConst::ClosePanel_InterstitialAdId);
}

// The slot is emptied before the call, so an answer that asks for another interstitial keeps the
// new one's answer. Closing reports true.
void ChannelMgr::OnInterstitialAdClose() { std::exchange(interstitialAdCallBack_, nullptr)(true); }

void ChannelMgr::OnAdEvent(const Payload& param) {
    C2S_ad_event request;
    // The SDK's JSON text fills the request's record directly, so its keys have to match the
    // record's fields.
    platform::ReadJson(Json::Parse(param.AsText()), request.data);
    request.Send();
    LogUtil::Log("[ChannelMgr]OnAdEvent");
}

}  // namespace tarvok
