// Everything the game does through the SDK channel: ads, analytics events, sharing, push notifications and the install
// referrer. The bodies are in one channel_mgr_*.cpp for each of those.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/dispatch/subscriber.h"
#include "framework/core/singleton/base_mgr.h"
#include "game/services/ads/ads_const.h"

namespace banyox {
class TimerInfo;
}

namespace tarvok {

class ChannelMgr final : public BaseMgr<ChannelMgr>, private Subscriber {
public:
    // Called once at most. Bind it to a controller when it must still run after the screen has closed.
    using AdAnswer = Callback<bool>;

    static constexpr const char* VideoAdFailedInfo = "Watching video failed, Please try again.";
    static constexpr const char* VideoAdLoadingInfo = "Watch video loading, Please try again.";
    static constexpr float loopCheckVideoAdTime = 5;  // Seconds.

    void Init() override;
    void StartUp() override;
    void Dispose() override;

    // Rewarded videos. The answer is true once the video has been watched. When none is loaded it is false, inside
    // the call. A new request drops the answer of a pending one.
    void ShowVideoAd(AdAnswer callback) { ShowVideoAd(AdsConst::Video_AdId, std::move(callback)); }
    void ShowVideoAd(const std::string& videoAdId, AdAnswer callback);
    void PreloadVideoAd(const std::string& videoAdId = AdsConst::Video_AdId);
    // Keeps asking for a video until one is loaded.
    void RefreshVideoAdState();
    // The function hears whether a video is loaded.
    void StartBindVideoAdState(Callback<bool> func);
    void EndBindVideoAdState();

    // Interstitials. The gate draws anew, at every call, against the chance that the server set. A request that the
    // gate refuses gets no answer.
    bool CanShowInterstitial() const;
    void ShowInterstitialAd(const std::string& adPlacement, AdAnswer callBack);
    void ShowClosePanelInterstitialAd(AdAnswer callBack);
    void ShowGetRewardInterstitialAd(AdAnswer callBack);
    void ShowGameEndInterstitialAd(AdAnswer callBack);
    void preClosePanelLoadInterstitialAd();
    void preGetRewardLoadInterstitialAd();
    void preGetRewardInterstitialAd();      // Loads the game-over one.
    bool isPreLoadIntersititialAd() const;  // Asks about the close-panel one.

    // Analytics events; the names are in StatisticConst.
    void SendStatisticEvent(const std::string& eventKey);
    void SendStatisticEventWithParam(const std::string& eventKey, const std::string& param);
    void SendStatisticEventWithTime(const std::string& eventKey, int time, bool isLog);
    // A timed event is sent at its end, with its milliseconds, if they lie in (0, maxMillSecond].
    void StartStatisticTimeEvent(const std::string& eventKey);
    void EndStatisticTimeEvent(const std::string& eventKey, double maxMillSecond, bool isLog);
    void DeleteStatisticTimeEvent(const std::string& eventKey);

    // The social network's app events; the names are in FBStatisticConst.
    void SendFBEvent(const std::string& key);
    void SendFBEvent(const std::string& key, double value);
    void SendFBEvent(const std::string& key, const std::string& value);
    void SendFBEvent(const std::string& key, const Json::Object& parameters);
    void SendFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
    void SendFBEvent(const std::string& key, double valueToSum, const Json::Object& parameters);

    // The SDK answers with ChannelRawMsg::ShareSuccess.
    void Share(const std::string& code, bool isWhitelist);
    void PayPalTrialShare();

    // Reports the install referrer, if there is one; also before the login has succeeded.
    void SendAdwords();
    // Passes the SDK's JSON text on as a FirebaseUserInfo, under ChannelMsg::OnLoginBindToken.
    void OnLoginBindToken(const Payload& param);

    // Push notifications, which the server sends later. SendPush counts from today's local midnight.
    void SendTestPush(const std::string& type, const std::string& content, const std::string& title, int second);
    void SendOncePush(const std::string& type, const std::string& content, const std::string& title, int hour);
    void SendPush(const std::string& type, const std::string& content, const std::string& title, int dayOffset,
                  int hour, int minute, int interval);
    void SendClearPush(const std::optional<std::vector<std::string>>& types);

private:
    void SendEventByUserKind(const char* newUserKey, const char* key);
    void ShareText(const std::string& shareTemplate, const std::string& code);
    void OnShowPlatformTipsUI(const Payload& param);
    void OnPushResp(const BaseS2CJsonProto& message);

    void AnswerVideo(bool isRewarded);
    void OnVideoAdOpen();
    void OnVideoAdRewarded();
    void OnVideoAdClosed();
    void OnVideoAdFaiToLoaded();
    void OnVideoAdCheck();
    void OnInterstitialAdClose();
    void OnAdEvent(const Payload& param);
    void SetVideoAdCheckActive(bool isActive);

    AdAnswer interstitialAdCallBack_;
    AdAnswer videoAdCallBack_;
    Callback<bool> onVideoAdStateFunc_;
    std::shared_ptr<TimerInfo> videoAdCheckTimer_;
    bool isVideoAdFinish_ = false;
    OrderedMap<std::string, double> timeEventStatisticDict_;  // Starts, in Unix milliseconds.
};

}  // namespace tarvok
