// The ids under which the SDK's callbacks travel on ChannelDispatcher. A
// trailing comment names the payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace banyox::ChannelRawMsg {

inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;

// Account.
inline constexpr MsgId OnAccountKitMobile = 1;  // the verified phone number
inline constexpr MsgId OnLoginBindToken = 2;    // JSON text

// Device and sharing.
inline constexpr MsgId ShareSuccess = 100;                // bool
inline constexpr MsgId NetworkStatusChanged_True = 101;   // bool: the network is available
inline constexpr MsgId NetworkStatusChanged_False = 102;  // bool: the network is available
inline constexpr MsgId SendAdwords = 103;

// Ads. The payload is the SDK's text argument.
inline constexpr MsgId OnInterstitialAdClose = 200;
inline constexpr MsgId OnVideoAdLoadStart = 201;
inline constexpr MsgId OnVideoAdLoaded = 202;
inline constexpr MsgId OnVideoAdFaiToLoaded = 203;
inline constexpr MsgId OnVideoAdOpen = 204;
inline constexpr MsgId OnVideoAdClick = 205;
inline constexpr MsgId OnVideoAdRewarded = 206;
inline constexpr MsgId OnVideoAdClosed = 207;
inline constexpr MsgId OnAdEvent = 208;

// Purchases.
inline constexpr MsgId OnHandlePurchase = 300;  // JSON text

}  // namespace banyox::ChannelRawMsg
