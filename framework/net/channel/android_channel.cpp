// Where the stub's body does nothing but log, it is called here for its log line.
#include "framework/net/channel/android_channel.h"

#include "framework/core/log/log_util.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel_log.h"
#include "framework/net/messages/secret_mask.h"

namespace banyox {

// These getters ask `api` anew on each call and keep no copy here. The method is named by a
// string, so the compiler does not catch a misspelling, and the template argument states the type
// expected back.
std::string AndroidChannel::lang() { return api->CallReturnApi<std::string>("lang"); }
std::string AndroidChannel::dev_fac() { return api->CallReturnApi<std::string>("dev_fac"); }
int AndroidChannel::sdk_int() { return api->CallReturnApi<int>("sdk_int"); }
std::string AndroidChannel::dev_model() { return api->CallReturnApi<std::string>("dev_model"); }
std::string AndroidChannel::pg() { return api->CallReturnApi<std::string>("pg"); }
int AndroidChannel::ver_code() { return api->CallReturnApi<int>("ver_code"); }
std::string AndroidChannel::ver() { return api->CallReturnApi<std::string>("ver"); }
std::string AndroidChannel::os_ver() { return api->CallReturnApi<std::string>("os_ver"); }
std::string AndroidChannel::channel() { return api->CallReturnApi<std::string>("channel"); }
std::string AndroidChannel::imsi() { return api->CallReturnApi<std::string>("imsi"); }
std::string AndroidChannel::aid() { return api->CallReturnApi<std::string>("aid"); }
std::string AndroidChannel::umid() { return api->CallReturnApi<std::string>("umid"); }
bool AndroidChannel::debug() { return api->CallReturnApi<bool>("debug"); }
std::string AndroidChannel::network() { return api->CallReturnApi<std::string>("network"); }
bool AndroidChannel::isNetworkAvailable() { return api->CallReturnApi<bool>("isNetworkAvailable"); }

std::string AndroidChannel::getCountry() {
    // Kept in a local so that one call serves both the log line and the result.
    std::string country = api->CallReturnApi<std::string>("getCountry");
    LogUtil::LogFormat("[Channel]getCountry {0}", country);
    return country;
}

std::string AndroidChannel::getFirebaseToken() {
    // Called only for its log line; its return value is dropped, and the caller gets the answer
    // from `api`.
    BaseChannel::getFirebaseToken();
    return api->CallReturnApi<std::string>("getFirebaseToken");
}

bool AndroidChannel::firebaseIsLogin() {
    // The base result is dropped here too, so it has no say in whether the player counts as logged
    // in.
    BaseChannel::firebaseIsLogin();
    return api->CallReturnApi<bool>("firebaseIsLogin");
}

std::string AndroidChannel::getAdWords() {
    // As with the token, the base answer is ignored.
    BaseChannel::getAdWords();
    return api->CallReturnApi<std::string>("getAdWords");
}

void AndroidChannel::clearAdWords() {
    BaseChannel::clearAdWords();
    api->CallVoidApi("clearAdWords");
}

void AndroidChannel::firebaseSignOut() {
    BaseChannel::firebaseSignOut();
    api->CallVoidApi("firebaseSignOut");
}

void AndroidChannel::accountKitTokenCheck(const std::string& mobile) {
    // The log line takes no argument, so the mobile number goes to `api` but not into the log.
    LogUtil::Log(ChannelLog::kCheckMobile);
    api->CallVoidApi("accountKitTokenCheck", {mobile});
}

void AndroidChannel::facebookLogin() {
    // Logs directly and does not call the base version. The call returns nothing, so a caller
    // cannot tell from it whether the login succeeded.
    LogUtil::Log(ChannelLog::kFacebookLogin);
    api->CallVoidApi("facebookLogin");
}

void AndroidChannel::googleLogin() {
    // Like facebookLogin, this only starts the login and reports no outcome.
    LogUtil::Log(ChannelLog::kGoogleLogin);
    api->CallVoidApi("googleLogin");
}

void AndroidChannel::sendUID(const std::string& uid) {
    // The mask is logged in place of the uid; the real value goes only into the call below.
    LogUtil::LogFormat("[Channel发送UID{0}", kMaskedSecret);
    api->CallVoidApi("sendUID", {uid});
}

void AndroidChannel::directorInitSuccess() {
    BaseChannel::directorInitSuccess();
    api->CallVoidApi("directorInitSuccess");
}

void AndroidChannel::hideSplashPage() {
    BaseChannel::hideSplashPage();
    api->CallVoidApi("hideSplashPage");
}

void AndroidChannel::feedback(const std::string& mailbox) {
    BaseChannel::feedback(mailbox);
    api->CallVoidApi("feedback", {mailbox});
}

void AndroidChannel::copy(const std::string& text, const std::string& hint) {
    // Text and hint go to the log and to `api` in the same order, text first.
    LogUtil::LogFormat(ChannelLog::kCopy, text, hint);
    api->CallVoidApi("copy", {text, hint});
}

void AndroidChannel::share(const std::string& jsonShareContent) {
    // The JSON is handed on as it stands; nothing here parses it or checks its form.
    LogUtil::LogFormat(ChannelLog::kShare, jsonShareContent);
    api->CallVoidApi("share", {jsonShareContent});
}

void AndroidChannel::toast(const std::string& text) {
    BaseChannel::toast(text);
    api->CallVoidApi("toast", {text});
}

void AndroidChannel::openAppInGooglePlay() {
    LogUtil::Log(ChannelLog::kOpenStore);
    api->CallVoidApi("openAppInGooglePlay");
}

void AndroidChannel::updateApp(const std::string& json) {
    // The JSON is logged and forwarded unparsed, as in share.
    LogUtil::LogFormat(ChannelLog::kUpdateApp, json);
    api->CallVoidApi("updateApp", {json});
}

void AndroidChannel::setAdConfig(const std::string& adsConfig) {
    BaseChannel::setAdConfig(adsConfig);
    // An empty configuration still gets its log line but is not sent, so passing one cannot be
    // used to clear an earlier configuration.
    if (!adsConfig.empty()) api->CallVoidApi("setAdConfig", {adsConfig});
}

void AndroidChannel::setAdLimitConfig(const std::string& adLimitJson) {
    BaseChannel::setAdLimitConfig(adLimitJson);
    // The same guard as in setAdConfig: empty limits are logged and go no further.
    if (!adLimitJson.empty()) api->CallVoidApi("setAdLimitConfig", {adLimitJson});
}

void AndroidChannel::setIntstitlAdInterval(int timeInterval) {
    BaseChannel::setIntstitlAdInterval(timeInterval);
    // The interval is sent without a range check, so zero and negative values go through too.
    api->CallVoidApi("setIntstitlAdInterval", {timeInterval});
}

void AndroidChannel::preLoadInterstitialAd(const std::string& placementKey) {
    // Nothing here remembers which placements were requested; isPreLoadIntersititialAd asks `api`
    // each time.
    BaseChannel::preLoadInterstitialAd(placementKey);
    api->CallVoidApi("preLoadInterstitialAd", {placementKey});
}

bool AndroidChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    // The question comes before the log line, unlike in most methods here, because the line
    // includes the answer.
    const bool isLoaded = api->CallReturnApi<bool>("isPreLoadIntersititialAd", {placementKey});
    LogUtil::LogFormat(ChannelLog::kIsInterstitialLoaded, placementKey, isLoaded);
    return isLoaded;
}

void AndroidChannel::showInterstitialAd(const std::string& placementKey) {
    // Does not check that the ad is loaded; a caller who depends on that has to ask
    // isPreLoadIntersititialAd first.
    LogUtil::LogFormat(ChannelLog::kShowInterstitial, placementKey);
    api->CallVoidApi("showInterstitialAd", {placementKey});
}

void AndroidChannel::preLoadVideoAd(const std::string& placementKey) {
    // Returns before anything is known about the loading; isPreLoadVideoAdSuccess is the way to
    // ask.
    BaseChannel::preLoadVideoAd(placementKey);
    api->CallVoidApi("preLoadVideoAd", {placementKey});
}

bool AndroidChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    // Only the log line is wanted, so the base result is ignored and the next call decides.
    BaseChannel::isPreLoadVideoAdSuccess(placementKey);
    return api->CallReturnApi<bool>("isPreLoadVideoAdSuccess", {placementKey});
}

// The view id is left unnamed and unused: two calls that differ only in it send the same request.
void AndroidChannel::showVideoAd(const std::string& placementKey, int /*viewId*/) {
    LogUtil::LogFormat(ChannelLog::kShowVideo, placementKey);
    api->CallVoidApi("showVideoAd", {placementKey});
}

void AndroidChannel::showBannerAdView() {
    BaseChannel::showBannerAdView();
    api->CallVoidApi("showBannerAdView");
}

void AndroidChannel::hideBannerAdView() {
    BaseChannel::hideBannerAdView();
    api->CallVoidApi("hideBannerAdView");
}

void AndroidChannel::showCenterBannerAdView() {
    BaseChannel::showCenterBannerAdView();
    // The name sent is "showCenterBannerAd", without the "View" of the C++ method, so neither can
    // be derived from the other.
    api->CallVoidApi("showCenterBannerAd");
}

void AndroidChannel::hideCenterBannerAdView() {
    BaseChannel::hideCenterBannerAdView();
    // Here too the name sent lacks "View"; keep it in step with the show call.
    api->CallVoidApi("hideCenterBannerAd");
}

void AndroidChannel::openFyber() {
    BaseChannel::openFyber();
    api->CallVoidApi("openFyber");
}

void AndroidChannel::openIronsource() {
    BaseChannel::openIronsource();
    api->CallVoidApi("openIronsource");
}

void AndroidChannel::openTayjor() {
    BaseChannel::openTayjor();
    api->CallVoidApi("openTayjor");
}

void AndroidChannel::clickSubscribeBtn(const std::string& skuId) {
    // Only the product id is sent, and no purchase result comes back from this call.
    BaseChannel::clickSubscribeBtn(skuId);
    api->CallVoidApi("clickSubscribeBtn", {skuId});
}

void AndroidChannel::clickInAppBuyBtn(const std::string& skuId) {
    BaseChannel::clickInAppBuyBtn(skuId);
    // The name sent is "clickInAppBtn", shorter than the C++ name; renaming the method must leave
    // this string alone.
    api->CallVoidApi("clickInAppBtn", {skuId});
}

void AndroidChannel::queryPurchaseHistory() {
    // The call has no return value, so the history is not available to the caller when this method
    // ends.
    BaseChannel::queryPurchaseHistory();
    api->CallVoidApi("queryPurchaseHistory");
}

void AndroidChannel::openAppInGooglePlayByPg(const std::string& packageName) {
    BaseChannel::openAppInGooglePlayByPg(packageName);
    api->CallVoidApi("openAppInGooglePlayByPg", {packageName});
}

void AndroidChannel::openWebPage(const std::string& url) {
    BaseChannel::openWebPage(url);
    api->CallVoidApi("openWebPage", {url});
}

void AndroidChannel::openApp(const std::string& packageName) {
    BaseChannel::openApp(packageName);
    api->CallVoidApi("openApp", {packageName});
}

void AndroidChannel::onEvent(const std::string& key) {
    BaseChannel::onEvent(key);
    api->CallVoidApi("onEvent", {key});
}

void AndroidChannel::onEventParam(const std::string& key, const std::string& value) {
    BaseChannel::onEventParam(key, value);
    // Key first, then value: both are strings, so the compiler would not notice if they were
    // swapped.
    api->CallVoidApi("onEventParam", {key, value});
}

void AndroidChannel::onEventValue(const std::string& key, int value, bool isLog) {
    BaseChannel::onEventValue(key, value, isLog);
    // `isLog` goes to the base version alone. With false the event is still sent, with the same
    // key and value.
    api->CallVoidApi("onEventValue", {key, value});
}

// The four overloads send the same name and differ only in their arguments: the key alone, with a
// number, with a text, or with a number and a text. Changing an argument's type therefore changes
// the form of the call that `api` receives.
void AndroidChannel::onFBEvent(const std::string& key) {
    BaseChannel::onFBEvent(key);
    api->CallVoidApi("onFBEvent", {key});
}

void AndroidChannel::onFBEvent(const std::string& key, double value) {
    // The value stays a double in the call. An int passed as the second argument also lands here,
    // since it converts to double.
    BaseChannel::onFBEvent(key, value);
    api->CallVoidApi("onFBEvent", {key, value});
}

void AndroidChannel::onFBEvent(const std::string& key, const std::string& value) {
    // Text that looks like a number, such as "5", stays text here and does not become the numeric
    // form.
    BaseChannel::onFBEvent(key, value);
    api->CallVoidApi("onFBEvent", {key, value});
}

void AndroidChannel::onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    // The parameters travel as one JSON text, after the sum, and are not parsed here.
    BaseChannel::onFBEvent(key, valueToSum, parametersJson);
    api->CallVoidApi("onFBEvent", {key, valueToSum, parametersJson});
}

void AndroidChannel::onProfileSignIn(const std::string& id) {
    // Logs for itself and does not call the base version, as do the four methods after it.
    LogUtil::LogFormat("[Channel]统计玩家登录 id : {0}", id);
    api->CallVoidApi("onProfileSignIn", {id});
}

void AndroidChannel::setPlayerLevel(int level) {
    // The player's level is a number, whereas the three methods below take the level's name as
    // text.
    LogUtil::LogFormat("[Channel]统计玩家等级 level : {0}", level);
    api->CallVoidApi("setPlayerLevel", {level});
}

void AndroidChannel::startLevel(const std::string& level) {
    // Nothing here remembers a started level or checks that finishLevel or failLevel follows. The
    // caller must pass the same text to both calls if they are to name the same level.
    LogUtil::LogFormat("[Channel]统计开始关卡 level : {0}", level);
    api->CallVoidApi("startLevel", {level});
}

void AndroidChannel::finishLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计关卡通关成功 level : {0}", level);
    api->CallVoidApi("finishLevel", {level});
}

void AndroidChannel::failLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计关卡通关失败 level : {0}", level);
    api->CallVoidApi("failLevel", {level});
}

void AndroidChannel::vibrate(std::int64_t milliseconds, int amplitude) {
    BaseChannel::vibrate(milliseconds, amplitude);
    // The duration goes over as a 64-bit value and the amplitude as an int, in that order and
    // without a range check.
    api->CallVoidApi("vibrate", {milliseconds, amplitude});
}

void AndroidChannel::virateCancel() {
    BaseChannel::virateCancel();
    // The spelling is part of the name sent to `api`, so correcting it here alone would ask for a
    // different method.
    api->CallVoidApi("virateCancel");
}

}  // namespace banyox
