// The log lines that both channels write, for the operations whose stub does more than log.
#pragma once

namespace banyox::ChannelLog {

inline constexpr const char* kCheckMobile = "[Channel]验证手机号";
inline constexpr const char* kFacebookLogin = "[Channel]登入facebook";
inline constexpr const char* kGoogleLogin = "[Channel]登入google";
inline constexpr const char* kCopy = "[Channel]拷贝到剪切板 copy:{0} hint：{1}";
inline constexpr const char* kShare = "[Channel]分享 jsonShareContent:{0}";
inline constexpr const char* kOpenStore = "[Channel]跳转商店App界面";
inline constexpr const char* kUpdateApp = "[Channel]跳转到GooglePlay更新App json:{0}";
inline constexpr const char* kShowInterstitial = "[Channel]显示插屏广告 placementKey:{0}";
inline constexpr const char* kShowVideo = "[Channel]展示视频广告 placementKey:{0}";
inline constexpr const char* kIsInterstitialLoaded = "[Channel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}";

}  // namespace banyox::ChannelLog
