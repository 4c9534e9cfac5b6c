/*
 * Plays the part of the SDK where there is none, so the game can run its usual flows. Queries
 * return fixed values, apart from the stored test id and the device identifier, and most commands
 * just write a log line. Requests that the SDK would answer later, such as a sign-in, a share or
 * an ad, hand a made-up callback to AndroidChannelCBApi::Receive, which logs and dispatches it
 * just as it does a real one. Init therefore has to come before those requests, because they go
 * through `api`.
 */
#include "framework/net/channel/base_channel.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/device_const.h"
#include "framework/core/log/log_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel_log.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/net/messages/secret_mask.h"
#include "platform/base/json_fields.h"
#include "platform/device/application.h"
#include "platform/scene/scene_object.h"

namespace banyox {
namespace {

constexpr int kTestApiLevel = 26;
// The stored test id is found by this key, so renaming it makes aid() create a new one.
constexpr const char* kTestAidKey = "Channel_newAidTest";
// Serves both as the answer to a phone check and as the number in the test sign-in, so the two
// agree.
constexpr const char* kTestMobile = "+12025550199";

// Builds the JSON text that onLoginBindToken carries. Only `type` varies, with the provider passed
// in.
std::string TestSignIn(const char* provider) {
    // Designated initializers must keep the order in which FirebaseUserInfo declares its fields.
    // `icon` is skipped and so stays an empty optional, which lets listeners be tried with a field
    // that has no value.
    const FirebaseUserInfo record{.isSuccess = true,
                                  .type = provider,
                                  .id = "TestID",
                                  .nick = "Vru",
                                  .sex = "2",
                                  .mobile = kTestMobile,
                                  .email = "tester@tarvok.example",
                                  .firebase_token = "sampleMsgId_tag042"};
    return platform::ToJson(record).Dump();
}

void OpenPlaceholderPage() { platform::Application::OpenUrl("https://store.tarvok.example/"); }

}  // namespace

// Not virtual, so AndroidChannel gets its component here as well. The component goes on the root
// object, whose name it uses to register for Java's callbacks.
void BaseChannel::Init(SceneObject& root) { api = root.AddComponent<AndroidChannelCBApi>(); }

std::string BaseChannel::lang() { return "en-US"; }
std::string BaseChannel::dev_fac() { return "dell"; }
int BaseChannel::sdk_int() { return kTestApiLevel; }
std::string BaseChannel::dev_model() { return "alien"; }
std::string BaseChannel::pg() { return AppConst::PackageName; }
int BaseChannel::ver_code() { return 1; }
std::string BaseChannel::ver() { return AppConst::PackageVersion; }
// An empty text stands for a fact the stub has no value for; callers must cope with it here and in
// the two methods below.
std::string BaseChannel::os_ver() { return {}; }
std::string BaseChannel::channel() { return {}; }
std::string BaseChannel::imsi() { return {}; }

// Gives an id that stays the same from call to call. The first call finds nothing stored, takes
// the current timestamp text and writes it to the preferences; later calls return that stored
// text. Clearing the preferences leads to a new id.
std::string BaseChannel::aid() {
    std::string stored = PrefsUtil::ReadString(kTestAidKey);
    if (!stored.empty()) return stored;
    stored = DateTimeMgr::Instance().GetCurrTimestampInfo();
    PrefsUtil::WriteString(kTestAidKey, stored);
    return stored;
}

std::string BaseChannel::umid() { return DeviceConst::DeviceIdentifier(); }
// Makes Channel::Init settle on ChannelType::LocalDebug, set AppConst::IsDebugVersion and ask for
// 10 circles, not 50, to open the log viewer.
bool BaseChannel::debug() { return true; }
std::string BaseChannel::network() { return "wifi"; }
// Also becomes the payload when a networkStatusChanged callback is handled. A callback with the
// text "false" therefore dispatches NetworkStatusChanged_False together with true under this stub.
bool BaseChannel::isNetworkAvailable() { return true; }

std::string BaseChannel::getCountry() {
    LogUtil::Log("[Channel]getCountry test");
    return "test";
}

std::string BaseChannel::getFirebaseToken() {
    LogUtil::Log("[Channel]获取FirebaseToken");
    return "mockPushIdValue01";
}

// Reports a signed-in user from the start, and firebaseSignOut does not change that, as the stub
// keeps no sign-in state.
bool BaseChannel::firebaseIsLogin() {
    LogUtil::Log("[Channel]验证是否登入firebase");
    return true;
}

std::string BaseChannel::getAdWords() {
    LogUtil::Log("[Channel]获取AdWords (安装来源)");
    return {};
}

void BaseChannel::clearAdWords() { LogUtil::Log("[Channel]清除AdWords (安装来源)"); }
void BaseChannel::firebaseSignOut() { LogUtil::Log("[Channel]登出firebase"); }

// The given number is ignored: whatever is passed, the answer is kTestMobile, dispatched under
// OnAccountKitMobile.
void BaseChannel::accountKitTokenCheck(const std::string& /*mobile*/) {
    LogUtil::Log(ChannelLog::kCheckMobile);
    api->Receive("onAccountKitMobile", kTestMobile);
}

void BaseChannel::facebookLogin() {
    LogUtil::Log(ChannelLog::kFacebookLogin);
    // The name must match a row of the callback table exactly; with a misspelt one Receive would
    // only log a warning and no sign-in message would go out.
    api->Receive("onLoginBindToken", TestSignIn("facebook"));
}

void BaseChannel::googleLogin() {
    LogUtil::Log(ChannelLog::kGoogleLogin);
    // Differs from the Facebook answer only in `type`, so listeners must read that field to tell
    // the two apart.
    api->Receive("onLoginBindToken", TestSignIn("google"));
}

// The id itself is kept out of the log, which shows the fixed mask in its place.
void BaseChannel::sendUID(const std::string& /*uid*/) { LogUtil::LogFormat("[Channel发送UID uid:{0}", kMaskedSecret); }
void BaseChannel::directorInitSuccess() { LogUtil::Log("[Channel]通知客户端场景已经初始化"); }
void BaseChannel::hideSplashPage() { LogUtil::Log("[Channel]隐藏闪屏"); }
void BaseChannel::feedback(const std::string& mailbox) {
    LogUtil::LogFormat("[Channel]邮箱反馈 (只传邮箱){0}", mailbox);
}

// One of the few commands with a real effect: the text does reach the clipboard. The hint is only
// logged.
void BaseChannel::copy(const std::string& text, const std::string& hint) {
    LogUtil::LogFormat(ChannelLog::kCopy, text, hint);
    platform::Application::SetClipboard(text);
}

void BaseChannel::share(const std::string& jsonShareContent) {
    LogUtil::LogFormat(ChannelLog::kShare, jsonShareContent);
    // Receive parses this text as a bool, so it has to be "true" or "false"; another word would
    // send no ShareSuccess message. The stub's share thus succeeds every time.
    api->Receive("shareSuccess", "true");
}

void BaseChannel::toast(const std::string& text) { LogUtil::LogFormat("[Channel]消息框:{0}", text); }

void BaseChannel::openAppInGooglePlay() {
    LogUtil::Log(ChannelLog::kOpenStore);
    OpenPlaceholderPage();
}

// The JSON is only logged; the page opened is the same one as for openAppInGooglePlay, whatever
// the text holds.
void BaseChannel::updateApp(const std::string& json) {
    LogUtil::LogFormat(ChannelLog::kUpdateApp, json);
    OpenPlaceholderPage();
}

void BaseChannel::setAdConfig(const std::string& adsConfig) {
    // An empty configuration gets its own log line and ends the call; it is not treated as an
    // error.
    if (adsConfig.empty()) return LogUtil::Log("[Channel]设置广告配置 配置为空");
    LogUtil::LogFormat("[Channel]设置广告配置 adsConfig:{0}", adsConfig);
}

void BaseChannel::setAdLimitConfig(const std::string& adLimitJson) {
    if (adLimitJson.empty()) return LogUtil::Log("[Channel]设置广告限制配置 配置为空");
    LogUtil::LogFormat("[Channel]设置广告限制配置 adLimitJson:{0}", adLimitJson);
}

void BaseChannel::setIntstitlAdInterval(int timeInterval) {
    LogUtil::LogFormat("[Channel]设置插屏时间间隔 timeInterval:{0}", timeInterval);
}

void BaseChannel::preLoadInterstitialAd(const std::string& placementKey) {
    LogUtil::LogFormat("[Channel]缓存插屏广告 placementKey:{0}", placementKey);
}

// Says yes for any key, even one never passed to preLoadInterstitialAd, so a caller that checks
// first goes straight on to showing the ad.
bool BaseChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    LogUtil::LogFormat(ChannelLog::kIsInterstitialLoaded, placementKey, true);
    return true;
}

// No ad appears. The close callback is sent at once with the same key, which lets a listener match
// the answer to its request.
void BaseChannel::showInterstitialAd(const std::string& placementKey) {
    LogUtil::LogFormat(ChannelLog::kShowInterstitial, placementKey);
    api->Receive("onInterstitialAdClose", placementKey);
}

void BaseChannel::preLoadVideoAd(const std::string& placementKey) {
    LogUtil::LogFormat("[Channel]缓存视频广告 placementKey:{0}", placementKey);
}

// As with interstitials, the answer does not depend on an earlier preload.
bool BaseChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    LogUtil::LogFormat("[Channel]视频广告是否缓存成功 placementKey:{0}", placementKey);
    return true;
}

// Sends only the reward callback. The load, open, click and close callbacks of a video do not
// occur here, so code that waits for onVideoAdClosed gets nothing from the stub.
void BaseChannel::showVideoAd(const std::string& placementKey, int /*viewId*/) {
    LogUtil::LogFormat(ChannelLog::kShowVideo, placementKey);
    api->Receive("onVideoAdRewarded", placementKey);
}

void BaseChannel::showBannerAdView() { LogUtil::Log("[Channel]显示底部横幅广告"); }
void BaseChannel::hideBannerAdView() { LogUtil::Log("[Channel]隐藏底部横幅广告"); }
void BaseChannel::showCenterBannerAdView() { LogUtil::Log("[Channel]显示中部横幅广告"); }
void BaseChannel::hideCenterBannerAdView() { LogUtil::Log("[Channel]隐藏中部横幅广告"); }
void BaseChannel::openFyber() { LogUtil::Log("[Channel]打开Fyber积分墙"); }
void BaseChannel::openIronsource() { LogUtil::Log("[Channel]打开Ironsource积分墙"); }
void BaseChannel::openTayjor() { LogUtil::Log("[Channel]打开Tayjor积分墙"); }

// Purchases are logged and nothing more: no onHandlePurchase callback follows, so the purchase
// flow cannot be completed on the stub.
void BaseChannel::clickSubscribeBtn(const std::string& skuId) {
    LogUtil::LogFormat("[Channel]点击订阅按钮 skuId:{0}", skuId);
}

void BaseChannel::clickInAppBuyBtn(const std::string& skuId) {
    LogUtil::LogFormat("[Channel]点击内购按钮 skuId:{0}", skuId);
}

void BaseChannel::queryPurchaseHistory() { LogUtil::Log("[Channel]查询订阅购买历史"); }

// Unlike openAppInGooglePlay, this opens no page.
void BaseChannel::openAppInGooglePlayByPg(const std::string& packageName) {
    LogUtil::LogFormat("[Channel]跳转Google Play商店 pg:{0}", packageName);
}

void BaseChannel::openWebPage(const std::string& url) { LogUtil::LogFormat("[Channel]跳转网页 url:{0}", url); }
void BaseChannel::openApp(const std::string& packageName) {
    LogUtil::LogFormat("[Channel]打开应用 pg:{0}", packageName);
}
void BaseChannel::onEvent(const std::string& key) { LogUtil::LogFormat("[Channel]友盟不带参数统计 key:{0}", key); }

void BaseChannel::onEventParam(const std::string& key, const std::string& value) {
    LogUtil::LogFormat("[Channel]友盟带参数统计 key:{0} value:{1}", key, value);
}

void BaseChannel::onEventValue(const std::string& key, int value, bool isLog) {
    // `isLog` governs the log line, which is all the stub does, so with false the call has no
    // effect.
    if (isLog) LogUtil::LogFormat("[Channel]友盟时长统计 key:{0} value:{1}", key, value);
}

void BaseChannel::onFBEvent(const std::string& key) { LogUtil::LogFormat("[Channel]FB统计 key:{0}", key); }

void BaseChannel::onFBEvent(const std::string& key, double value) {
    LogUtil::LogFormat("[Channel]FB统计 key:{0} value:{1}", key, value);
}

void BaseChannel::onFBEvent(const std::string& key, const std::string& value) {
    LogUtil::LogFormat("[Channel]FB统计 key:{0} value:{1}", key, value);
}

void BaseChannel::onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
    LogUtil::LogFormat("[Channel]FB统计 key:{0} valueToSum:{1}parametersJson:{2}", key, valueToSum, parametersJson);
}

void BaseChannel::onProfileSignIn(const std::string& id) { LogUtil::LogFormat("[Channel]统计玩家登录 id:{0}", id); }
void BaseChannel::setPlayerLevel(int level) { LogUtil::LogFormat("[Channel]统计玩家等级 level:{0}", level); }
void BaseChannel::startLevel(const std::string& level) { LogUtil::LogFormat("[Channel]统计开始关卡 level:{0}", level); }
void BaseChannel::finishLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计关卡通关成功 level:{0}", level);
}
void BaseChannel::failLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计关卡通关失败 level:{0}", level);
}
// Neither the duration nor the strength is logged, only that a vibration was asked for.
void BaseChannel::vibrate(std::int64_t /*milliseconds*/, int /*amplitude*/) { LogUtil::Log("[Channel]开启震动"); }
void BaseChannel::virateCancel() { LogUtil::Log("[Channel]取消震动"); }

}  // namespace banyox
