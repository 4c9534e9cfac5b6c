// Everything the game asks of the phone's SDK. The bodies here are the stub for places with no SDK:
// each logs the request and gives a fixed test answer. The SDK's method names derive from these, so
// their spelling is fixed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/prelude.h"

namespace banyox {

class AndroidChannelCBApi;

class BaseChannel {
public:
    BaseChannel() = default;
    BaseChannel(const BaseChannel&) = delete;
    BaseChannel& operator=(const BaseChannel&) = delete;
    virtual ~BaseChannel() = default;

    // Puts the component that receives the SDK's answers on `root`.
    void Init(SceneObject& root);

    // Device and build facts.
    virtual std::string lang();
    virtual std::string dev_fac();
    virtual int sdk_int();
    virtual std::string dev_model();
    virtual std::string pg();
    virtual int ver_code();
    virtual std::string ver();
    virtual std::string os_ver();
    virtual std::string channel();
    virtual std::string imsi();
    virtual std::string aid();
    virtual std::string umid();
    virtual bool debug();
    virtual std::string network();
    virtual bool isNetworkAvailable();
    virtual std::string getCountry();

    // Account. A sign-in is answered by OnLoginBindToken, a phone check by OnAccountKitMobile.
    virtual std::string getFirebaseToken();
    virtual bool firebaseIsLogin();
    virtual std::string getAdWords();
    virtual void clearAdWords();
    virtual void firebaseSignOut();
    virtual void accountKitTokenCheck(const std::string& mobile);
    virtual void facebookLogin();
    virtual void googleLogin();
    virtual void sendUID(const std::string& uid);

    // The phone's own screens and services.
    virtual void directorInitSuccess();
    virtual void hideSplashPage();
    virtual void feedback(const std::string& mailbox);
    virtual void copy(const std::string& text, const std::string& hint);
    virtual void share(const std::string& jsonShareContent);
    virtual void toast(const std::string& text);
    virtual void openAppInGooglePlay();
    virtual void updateApp(const std::string& json);

    // Ads. Screens go through ChannelMgr, which pairs each request with its answer.
    virtual void setAdConfig(const std::string& adsConfig);
    virtual void setAdLimitConfig(const std::string& adLimitJson);
    virtual void setIntstitlAdInterval(int timeInterval);
    virtual void preLoadInterstitialAd(const std::string& placementKey);
    virtual bool isPreLoadIntersititialAd(const std::string& placementKey);
    virtual void showInterstitialAd(const std::string& placementKey);
    virtual void preLoadVideoAd(const std::string& placementKey);
    virtual bool isPreLoadVideoAdSuccess(const std::string& placementKey);
    virtual void showVideoAd(const std::string& placementKey, int viewId);
    virtual void showBannerAdView();
    virtual void hideBannerAdView();
    virtual void showCenterBannerAdView();
    virtual void hideCenterBannerAdView();
    virtual void openFyber();
    virtual void openIronsource();
    virtual void openTayjor();

    // Purchases and other applications.
    virtual void clickSubscribeBtn(const std::string& skuId);
    virtual void clickInAppBuyBtn(const std::string& skuId);
    virtual void queryPurchaseHistory();
    virtual void openAppInGooglePlayByPg(const std::string& packageName);
    virtual void openWebPage(const std::string& url);
    virtual void openApp(const std::string& packageName);

    // Analytics.
    virtual void onEvent(const std::string& key);
    virtual void onEventParam(const std::string& key, const std::string& value);
    virtual void onEventValue(const std::string& key, int value, bool isLog);
    virtual void onFBEvent(const std::string& key);
    virtual void onFBEvent(const std::string& key, double value);
    virtual void onFBEvent(const std::string& key, const std::string& value);
    virtual void onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
    virtual void onProfileSignIn(const std::string& id);
    virtual void setPlayerLevel(int level);
    virtual void startLevel(const std::string& level);
    virtual void finishLevel(const std::string& level);
    virtual void failLevel(const std::string& level);

    // Vibration.
    virtual void vibrate(std::int64_t milliseconds, int amplitude);
    virtual void virateCancel();

    Handle<AndroidChannelCBApi> api;
};

}  // namespace banyox
