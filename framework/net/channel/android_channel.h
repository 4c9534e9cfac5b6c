// The channel that forwards every operation to the Android SDK, over the Java bridge.
#pragma once

#include "framework/net/channel/base_channel.h"

namespace banyox {

// Stands in for BaseChannel when the Java bridge has a live current activity; Channel::Init makes
// that choice and uses a plain BaseChannel otherwise. Callers reach it as a BaseChannel& from
// Channel::Current(), so every virtual operation of the base is overridden here and picked by
// virtual dispatch. BaseChannel::Init is not virtual and serves both channels: it has to set `api`
// before an operation uses that component. Answers the SDK sends later do not come back as return
// values but through AndroidChannelCBApi::Receive.
class AndroidChannel final : public BaseChannel {
public:
    // `override` ties each signature to BaseChannel: a change made on one side only stops the
    // build, where otherwise the stub's fixed answer would quietly stay in use.
    std::string lang() override;
    std::string dev_fac() override;
    int sdk_int() override;
    std::string dev_model() override;
    std::string pg() override;
    int ver_code() override;
    std::string ver() override;
    std::string os_ver() override;
    std::string channel() override;
    std::string imsi() override;
    std::string aid() override;
    std::string umid() override;
    // Channel::Init reads this right after attaching the component and derives the channel type,
    // the log viewer count and AppConst::IsDebugVersion from it. A later change of the answer is
    // not picked up there until the next Init.
    bool debug() override;
    std::string network() override;
    // Also called while a networkStatusChanged callback is handled, where its result travels as
    // the message's payload.
    bool isNetworkAvailable() override;
    std::string getCountry() override;

    std::string getFirebaseToken() override;
    bool firebaseIsLogin() override;
    std::string getAdWords() override;
    void clearAdWords() override;
    void firebaseSignOut() override;
    void accountKitTokenCheck(const std::string& mobile) override;
    void facebookLogin() override;
    void googleLogin() override;
    void sendUID(const std::string& uid) override;

    void directorInitSuccess() override;
    void hideSplashPage() override;
    void feedback(const std::string& mailbox) override;
    void copy(const std::string& text, const std::string& hint) override;
    void share(const std::string& jsonShareContent) override;
    void toast(const std::string& text) override;
    void openAppInGooglePlay() override;
    void updateApp(const std::string& json) override;

    void setAdConfig(const std::string& adsConfig) override;
    void setAdLimitConfig(const std::string& adLimitJson) override;
    void setIntstitlAdInterval(int timeInterval) override;
    void preLoadInterstitialAd(const std::string& placementKey) override;
    bool isPreLoadIntersititialAd(const std::string& placementKey) override;
    void showInterstitialAd(const std::string& placementKey) override;
    void preLoadVideoAd(const std::string& placementKey) override;
    bool isPreLoadVideoAdSuccess(const std::string& placementKey) override;
    void showVideoAd(const std::string& placementKey, int viewId) override;
    void showBannerAdView() override;
    void hideBannerAdView() override;
    void showCenterBannerAdView() override;
    void hideCenterBannerAdView() override;
    void openFyber() override;
    void openIronsource() override;
    void openTayjor() override;

    void clickSubscribeBtn(const std::string& skuId) override;
    void clickInAppBuyBtn(const std::string& skuId) override;
    void queryPurchaseHistory() override;
    void openAppInGooglePlayByPg(const std::string& packageName) override;
    void openWebPage(const std::string& url) override;
    void openApp(const std::string& packageName) override;

    void onEvent(const std::string& key) override;
    void onEventParam(const std::string& key, const std::string& value) override;
    void onEventValue(const std::string& key, int value, bool isLog) override;
    // All four overloads must be declared together, because a name declared in a derived class
    // hides the base's overloads of that name for calls made on an AndroidChannel itself.
    void onFBEvent(const std::string& key) override;
    // An int argument lands here too, by conversion to double: 5 arrives as 5.0.
    void onFBEvent(const std::string& key, double value) override;
    void onFBEvent(const std::string& key, const std::string& value) override;
    void onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) override;
    void onProfileSignIn(const std::string& id) override;
    void setPlayerLevel(int level) override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;
    void failLevel(const std::string& level) override;

    void vibrate(std::int64_t milliseconds, int amplitude) override;
    void virateCancel() override;
};

}  // namespace banyox
