/*
 * Carries traffic both ways between the game and the SDK's Java activity. Outgoing calls get the
 * API prefix put before their name and run on the activity object fetched in OnCreate; a returned
 * value is checked against the type the caller asked for. Incoming callbacks arrive in Receive as
 * a name and a text: a few names have handlers of their own, and the rest are looked up in one
 * table that gives the log line and the message id to dispatch. The stub channel feeds its test
 * answers into the same Receive, so both channels share this path.
 */
#include "framework/net/channel/android_channel_cb_api.h"

#include <algorithm>
#include <optional>

#include "framework/core/app/app_project_info.h"
#include "framework/core/dispatch/main_thread_dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/channel_raw_msg.h"
#include "framework/net/channel/channel.h"
#include "framework/net/messages/secret_mask.h"
#include "platform/base/text.h"

namespace banyox {

using platform::JavaBridge;
using platform::JavaValue;

namespace {

// A callback whose text is logged after a fixed beginning and passed on as it is, unless it has no id.
struct TextCallback {
    // Compared exactly, case included, with the name Receive is given.
    std::string_view name;
    std::string_view logLine;
    std::optional<MsgId> id;
};

// A new callback that only passes its text on needs just a row here. A name that Receive tests for
// itself must stay out, since those tests come first and the row would never be reached.
constexpr TextCallback kTextCallbacks[] = {
    {"onAccountKitMobile", "[Channel]响应验证手机号 mobile:", ChannelRawMsg::OnAccountKitMobile},
    {"onLoginBindToken", "[Channel]响应登入后绑定Token info:", ChannelRawMsg::OnLoginBindToken},
    {"updatePersonInfo", "[Channel]响应更新用户信息 s:", std::nullopt},
    {"updateAppLists", "[Channel]响应更新应用列表 s:", std::nullopt},
    {"onInterstitialAdClose", "[Channel]响应插屏广告结束得到奖励 sdk:", ChannelRawMsg::OnInterstitialAdClose},
    {"onVideoAdLoadStart", "[Channel]响应视频广告开始加载 sdk:", ChannelRawMsg::OnVideoAdLoadStart},
    {"onVideoAdLoaded", "[Channel]响应视频广告加载成功 sdk:", ChannelRawMsg::OnVideoAdLoaded},
    {"onVideoAdFaiToLoaded", "[Channel]响应视频广告加载失败 sdk:", ChannelRawMsg::OnVideoAdFaiToLoaded},
    {"onVideoAdOpen", "[Channel]响应开始播放视频广告 sdk:", ChannelRawMsg::OnVideoAdOpen},
    {"onVideoAdClick", "[Channel]响应点击了视频广告 sdk:", ChannelRawMsg::OnVideoAdClick},
    {"onVideoAdRewarded", "[Channel]响应视频广告看完得到奖励 sdk:", ChannelRawMsg::OnVideoAdRewarded},
    {"onVideoAdClosed", "[Channel]响应视频广告关闭 sdk:", ChannelRawMsg::OnVideoAdClosed},
    {"onAdEvent", "[Channel]响应广告统计事件 s:", ChannelRawMsg::OnAdEvent},
    {"onHandlePurchase", "[Channel]订阅回调 originalJson:", ChannelRawMsg::OnHandlePurchase},
};

// Accepts true and false in upper or lower case with blanks around them, so " True " gives true.
// Other text, such as "1" or an empty one, gives no value, and the handlers then return without
// logging or dispatching.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = platform::ToLower(platform::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

void OnShareSuccess(std::string_view text) {
    const std::optional<bool> isSuccess = ParseBool(text);
    if (!isSuccess) return;
    LogUtil::LogFormat("[Channel]响应是否分享成功 isSuccess:{0}", *isSuccess);
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::ShareSuccess, *isSuccess);
}

void OnNetworkStatusChanged(std::string_view text) {
    const std::optional<bool> isUp = ParseBool(text);
    if (!isUp) return;
    LogUtil::LogFormat("[Channel]响应网络连接状态变化:{0}", *isUp ? "已连接" : "已断开");
    // The id follows the callback's text, while the payload is asked afresh from the current
    // channel, so the two can differ. Channel::Current() throws when there is no channel.
    ChannelDispatcher::Instance().Dispatch(
        *isUp ? ChannelRawMsg::NetworkStatusChanged_True : ChannelRawMsg::NetworkStatusChanged_False,
        Channel::Current().isNetworkAvailable());
}

void OnSendAdwords() {
    LogUtil::Log("[Channel]响应发送Adwords");
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::SendAdwords);
}

}  // namespace

// Has to run before Call, which needs both the prefix and the activity. The receiver is registered
// last, under the owner's object name, so both are set by the time Java can call back.
void AndroidChannelCBApi::OnCreate() {
    apiPrefix_ = AppProjectInfo_Frame::SDKApiPrefix;
    JavaBridge& bridge = JavaBridge::Instance();
    androidObject_ = bridge.StaticObject(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity);
    bridge.SetReceiver(Owner().Name(), Bind(this, &AndroidChannelCBApi::Receive));
}

// With the prefix "Sdk", the function "toast" becomes the Java method "Sdk_toast".
JavaValue AndroidChannelCBApi::Call(std::string_view apiFunc, Args args) {
    return androidObject_->Call(Format("{0}_{1}", apiPrefix_, apiFunc), args);
}

template <class T>
T AndroidChannelCBApi::CallReturnApi(std::string_view apiFunc, Args args) {
    JavaValue result = Call(apiFunc, args);
    if (T* value = std::get_if<T>(&result)) return std::move(*value);
    // Only a text may be null. A null for an int or bool falls through to the CastError, as does a
    // value of another type.
    if (std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(result)) return {};
    throw platform::CastError(Format("The SDK's {0} returned a value of another type", apiFunc));
}

// The template's body is in this file, so other files can link only against the types instantiated
// here. A new return type needs a line of its own.
template std::string AndroidChannelCBApi::CallReturnApi(std::string_view, Args);
template int AndroidChannelCBApi::CallReturnApi(std::string_view, Args);
template bool AndroidChannelCBApi::CallReturnApi(std::string_view, Args);

void AndroidChannelCBApi::Receive(const std::string& callback, const std::string& text) {
    if (callback == "onAndroidLifecycleListener") return;
    if (callback == "shareSuccess") return OnShareSuccess(text);
    if (callback == "networkStatusChanged") return OnNetworkStatusChanged(text);
    if (callback == "sendAdwords") return OnSendAdwords();
    // The token is replaced by a fixed mask in the log and is not dispatched.
    if (callback == "onFirebaseToken") return LogUtil::LogFormat("[Channel]响应FirebaseToken s:{0}", kMaskedSecret);

    const auto entry = std::ranges::find(kTextCallbacks, callback, &TextCallback::name);
    if (entry == std::end(kTextCallbacks)) return LogUtil::LogWarning("[Channel]Unknown callback " + callback);
    // Only the logged copy goes through MaskSecrets; listeners get the text unchanged.
    LogUtil::LogFormat("{0}{1}", entry->logLine, MaskSecrets(text));
    if (entry->id) ChannelDispatcher::Instance().Dispatch(*entry->id, text);
}

}  // namespace banyox
