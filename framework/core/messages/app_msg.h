// The ids of AppDispatcher's messages. A trailing comment names the payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace banyox::AppMsg {

inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;

// Life cycle. Regained focus and the end of a pause travel as MainThreadMsg.
inline constexpr MsgId App_Quit = 1;
inline constexpr MsgId App_Focus_False = 2;  // false
inline constexpr MsgId App_Pause_True = 3;   // true

// Start-up.
inline constexpr MsgId System_AssetsInitComplete = 100;
inline constexpr MsgId System_PermanentAssetsInitComplete = 101;
inline constexpr MsgId System_ConfigInitComplete = 102;
inline constexpr MsgId System_ConfigInitError = 103;

// Requests for the shared screens, sent by App.
inline constexpr MsgId UI_DisplayLoadingUI = 200;
inline constexpr MsgId UI_HideLoadingUI = 201;
inline constexpr MsgId UI_SetLoadingUIInfo = 202;           // text
inline constexpr MsgId UI_SetLoadingUIProgress = 203;       // whole percent
inline constexpr MsgId UI_LoadingUIProgressComplete = 204;  // 100
inline constexpr MsgId UI_DisplayWaitTimeUI = 205;          // WaitTimeActionClass
inline constexpr MsgId UI_DisplayWaitUI = 206;
inline constexpr MsgId UI_HideWaitUI = 207;
inline constexpr MsgId UI_ShowTipsUI = 208;          // text
inline constexpr MsgId UI_ShowAffirmUI = 209;        // AffirmRequest
inline constexpr MsgId UI_ShowPlatformTipsUI = 210;  // text

// Reserved for a plain socket connection.
inline constexpr MsgId TcpServer_ConnectNoNetwork = 1000;
inline constexpr MsgId TcpServer_ConnectStart = 1001;
inline constexpr MsgId TcpServer_ConnectSucceed = 1002;
inline constexpr MsgId TcpServer_ConnectFailed = 1003;
inline constexpr MsgId TcpServer_Disconnect = 1004;
inline constexpr MsgId TcpServer_Exception = 1005;
inline constexpr MsgId TcpServer_HeatBeatOverTime = 1006;

// The connection to the game server.
inline constexpr MsgId WebSocketServer_ConnectNoNetwork = 1100;
inline constexpr MsgId WebSocketServer_ConnectStart = 1101;
inline constexpr MsgId WebSocketServer_ConnectSucceed = 1102;
inline constexpr MsgId WebSocketServer_ConnectFailed = 1103;
inline constexpr MsgId WebSocketServer_Disconnect = 1104;
inline constexpr MsgId WebSocketServer_Exception = 1105;
inline constexpr MsgId WebSocketServer_HeatBeatOverTime = 1106;
inline constexpr MsgId WebSocket_PreferencesParseError = 1107;
inline constexpr MsgId Http_RequestConfiging = 1108;
// The server refused to save a request because its disk is full. The payload is a shared StoreFullRefusal.
inline constexpr MsgId WebSocketServer_StoreFull = 1109;

// Screens. The payload is the BaseUI.
inline constexpr MsgId UIEvent_UIOpen = 2000;
inline constexpr MsgId UIEvent_UIClose = 2001;
inline constexpr MsgId UIEvent_UIDisplay = 2002;
inline constexpr MsgId UIEvent_UIHide = 2003;

// Reserved for click events.
inline constexpr MsgId UIEvent_Click_Before = 2004;
inline constexpr MsgId UIEvent_DblClick_Before = 2005;
inline constexpr MsgId UIEvent_ClickDown_Before = 2006;
inline constexpr MsgId UIEvent_ClickUp_Before = 2007;
inline constexpr MsgId UIEvent_Click = 2008;
inline constexpr MsgId UIEvent_DblClick = 2009;
inline constexpr MsgId UIEvent_ClickDown = 2010;
inline constexpr MsgId UIEvent_ClickUp = 2011;

// Input.
inline constexpr MsgId KeyCode_Home = 3000;
inline constexpr MsgId KeyCode_Escape = 3001;
inline constexpr MsgId WorldRaycast_EnableChange = 6000;  // bool

}  // namespace banyox::AppMsg
