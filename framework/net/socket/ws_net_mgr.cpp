/*
 * Keeps one web socket to the game server and turns messages into frames and back. Connect opens
 * the socket and binds its handlers, and the URL's scheme decides between text and encrypted
 * binary frames for both directions. Both ways of sending meet in SendOn, which checks the
 * connection, finds the registered writer and writes. A received text goes through OnReceiveText,
 * which finds the reader by the message's type and queues the result on WSNetDispatcher. Message
 * classes must therefore be registered before their messages are sent or arrive. The handlers
 * compare their socket with webSocket_ to tell a replaced one from the current one.
 */
#include "framework/net/socket/ws_net_mgr.h"

#include <algorithm>

#include "framework/core/app/app_global.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/foundation/crypto/json_encrypt_util.h"
#include "framework/net/messages/secret_mask.h"
#include "framework/net/messages/ws_net_dispatcher.h"
#include "framework/net/net_const.h"
#include "platform/base/json_fields.h"
#include "platform/net/network.h"
#include "platform/net/web_socket.h"

namespace banyox {

using platform::FrameKind;
using platform::Network;

// What tells the two ways of sending apart: one condition, and the formats of their log lines.
struct WSNetMgr::SendPath {
    // When true, the message is refused until AppGlobal::IsLoginSucceed is set.
    bool needsLogin;
    std::string_view sent;
    std::string_view unregistered;
    std::string_view refused;
    std::string_view failed;
};

namespace {

void AddUnlessPresent(std::vector<std::string>& names, std::string_view name) {
    if (std::ranges::count(names, name) == 0) names.emplace_back(name);
}

// Reads only the base members, because the full class is not known until the type has been looked
// up. An empty type throws, which OnReceiveText turns into a receive failure.
std::string TypeOf(const Json& message) {
    std::string type = platform::FromJson<BaseS2CJsonProto>(message).type;
    if (type.empty()) throw Error("The message has no type");
    return type;
}

}  // namespace

bool BaseC2SJsonProto::Send() const { return WSNetMgr::Instance().Send(*this); }

void WSNetMgr::Init() {
    BaseMgr::Init();
    InitHttpClientSetting();
    // With the limit of 10, a backlog of 25 messages takes three frames: 10, 10 and 5.
    WSNetDispatcher::Instance().Init(kMaxProtoHandleCount, s2cProtoLogIgnoreList_);
}

void WSNetMgr::InitHttpClientSetting() {
    platform::SocketSettings& settings = Network::Instance().socketSettings;
    settings.connectTimeout = DefaultTimeout;
    settings.requestTimeout = DefaultTimeout;
}

void WSNetMgr::Dispose() {
    BaseMgr::Dispose();
    Close();
    Network::Instance().CloseAllSockets();
}

void WSNetMgr::RegisterC2SProtoType(std::string_view protoKey, C2SProtoType protoType) {
    if (!protoC2STypeDict_.contains(protoKey)) protoC2STypeDict_[protoKey] = protoType;
}

void WSNetMgr::RegisterS2CProtoType(std::string_view protoKey, S2CProtoType protoType) {
    if (!protoS2CTypeDict_.contains(protoKey)) protoS2CTypeDict_[protoKey] = protoType;
}

void WSNetMgr::RegisterC2SProtoLogIgnore(std::string_view msgType) {
    AddUnlessPresent(c2sProtoLogIgnoreList_, msgType);
}

void WSNetMgr::RegisterS2CProtoLogIgnore(std::string_view msgType) {
    // Adds to the vector that the dispatcher also holds. Putting a new vector in its place would
    // cut the dispatcher off from later names.
    AddUnlessPresent(*s2cProtoLogIgnoreList_, msgType);
}

bool WSNetMgr::Connect(Action connectSucceedFunc) {
    const bool isNetAvailable = NetConst::IsNetAvailable();
    LogUtil::LogFormat("[WSNetMgr]ConnectBefore IsNetAvailable:{0} isConnecting:{1} IsConnected:{2}", isNetAvailable,
                       isConnecting, isConnected);
    // Tested before anything is closed, so a failed attempt leaves an existing socket in place and
    // changes only the state.
    if (!isNetAvailable) {
        state = WSNetState::NoNetwork;
        return false;
    }
    // The callback passed to this call is dropped; the one stored for the running attempt stays.
    if (isConnecting) return false;

    if (isConnected) Close();
    connectSucceedFunc_ = std::move(connectSucceedFunc);
    state = WSNetState::None;
    Connect(NetConst::WebSocketUrl);
    return true;
}

void WSNetMgr::Connect(const std::string& url) {
    // A socket that is replaced must not go on feeding the queue.
    Close();
    isConnected = false;
    // Must follow Close, which sets the state to Closed when there was a socket to close.
    state = WSNetState::Connecting;
    isWss = IsWssUrl(url);

    WebSocket& socket = Network::Instance().OpenSocket(url);
    webSocket_ = socket;
    socket.onOpen = Bind(this, &WSNetMgr::OnWebSocketOpen);
    socket.onClosed = Bind(this, &WSNetMgr::OnWebSocketClosed);
    socket.onError = Bind(this, &WSNetMgr::OnWebSocketError);
    socket.onErrorDescription = Bind(this, &WSNetMgr::OnWebSocketErrorDesc);
    // `isWss` also picks the frame kind in Write, so both directions use the same form. Only the
    // matching handler is bound; frames of the other kind have none here.
    if (isWss) {
        socket.onText = Bind(this, &WSNetMgr::OnWebSocketText);
    } else {
        socket.onBinary = Bind(this, &WSNetMgr::OnWebSocketBinary);
    }

    // Set before the event goes out, so a listener that calls Connect with a callback in response
    // is turned away instead of opening a second socket.
    isConnecting = true;
    AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_ConnectStart);
    LogUtil::Log("[WSNetMgr]Connect:" + url);
}

// Removes the message handlers first, so nothing more from this socket reaches the queue. The
// other handlers stay bound, but once webSocket_ is cleared their socket no longer matches it.
// Without a socket this does nothing, and the state keeps its value.
void WSNetMgr::Close() {
    if (!webSocket_) return;
    webSocket_->onText = nullptr;
    webSocket_->onBinary = nullptr;
    webSocket_->Close();
    ForgetSocket();
}

// Resets the fields that describe the connection together. Callers that want another state than
// Closed must set it afterwards, as OnWebSocketError does.
void WSNetMgr::ForgetSocket() {
    webSocket_ = nullptr;
    state = WSNetState::Closed;
    isConnecting = false;
    isConnected = false;
}

bool WSNetMgr::Send(const BaseC2SJsonProto& protoMsg) {
    static constexpr SendPath kOrdinary{.needsLogin = true,
                                        .sent = "[WSNetMgr]SendRequest: {0}",
                                        .unregistered = "[WSNetMgr]SendRequest: {0} No Registered Message",
                                        .refused = "[WSNetMgr]Can't Send Request: {0} ",
                                        .failed = "[WSNetMgr]SendRequest: {0} Exception: {1}"};
    return SendOn(kOrdinary, protoMsg);
}

bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto& protoMsg) {
    static constexpr SendPath kImmediate{.needsLogin = false,
                                         .sent = "[WSNetMgr]ImmediateSendRequest: {0}",
                                         .unregistered = "[WSNetMgr]ImmediateSendRequest: {0} No Registered Message",
                                         .refused = "[WSNetMgr]Can't ImmediateSendRequest: {0} ",
                                         .failed = "[WSNetMgr]ImmediateSendRequest {0} Exception: {1}"};
    return SendOn(kImmediate, protoMsg);
}

// Refuses in two steps: first for the connection or login, then for a type without a registered
// writer. Exceptions from writing, such as a failed conversion to JSON, are logged here and become
// false, which is what keeps Send and ImmediateSend from throwing.
bool WSNetMgr::SendOn(const SendPath& path, const BaseC2SJsonProto& protoMsg) {
    try {
        if (!CanSendOn(path)) {
            LogRequest(path.refused, protoMsg);
            return false;
        }
        const C2SProtoType* protoType = protoC2STypeDict_.Find(protoMsg.type);
        if (!protoType) {
            LogUtil::LogErrorFormat(path.unregistered, protoMsg.type);
            return false;
        }
        Write(protoMsg, *protoType);
        LogRequest(path.sent, protoMsg);
        return true;
    } catch (const std::exception& failure) {
        LogUtil::LogErrorFormat(path.failed, protoMsg.type, failure.what());
        return false;
    }
}

bool WSNetMgr::CanSendOn(const SendPath& path) const {
    // After a reconnect the socket may be open while the login flag is still false. Then
    // ImmediateSend passes this test and Send does not, which lets the login request itself go
    // out.
    return webSocket_ && isConnected && NetConst::IsNetAvailable() && (AppGlobal::IsLoginSucceed || !path.needsLogin);
}

void WSNetMgr::Write(const BaseC2SJsonProto& protoMsg, C2SProtoType protoType) {
    if (isWss) return webSocket_->Send(FrameKind::Text, JsonEncryptUtil::NoEncryptJsonProto(protoMsg, protoType));
    const Bytes envelope = JsonEncryptUtil::EncryptJsonProto(protoMsg, protoType);
    // The string serves only as a byte container here; the envelope is copied unchanged and is not
    // text.
    webSocket_->Send(FrameKind::Binary, std::string(envelope.begin(), envelope.end()));
}

// Converts the message to JSON a second time, so the checks for disabled logging and ignored types
// come first to spare that work. A refused message may have no registered writer; it is then
// logged with its base members only, without the payload.
void WSNetMgr::LogRequest(std::string_view format, const BaseC2SJsonProto& protoMsg) const {
    if (!LogUtil::IsEnableLog || std::ranges::count(c2sProtoLogIgnoreList_, protoMsg.type) > 0) return;
    const C2SProtoType* protoType = protoC2STypeDict_.Find(protoMsg.type);
    const Json json = protoType ? (*protoType)(protoMsg) : platform::ToJson(protoMsg);
    LogUtil::LogFormat("{0}\n{1}", Format(format, protoMsg.type), MaskSecrets(json.Dump()));
}

void WSNetMgr::OnReceiveText(const std::string& text) {
    // Declared outside the try so that the failure log can name the message. It is still empty
    // when parsing fails or no type could be read.
    std::string type;
    try {
        const Json json = Json::Parse(text);
        type = TypeOf(json);
        const S2CProtoType* protoType = protoS2CTypeDict_.Find(type);
        if (!protoType) {
            // An unknown type is only logged: it is not queued and does not count as a receive
            // failure.
            return LogUtil::LogWarningFormat("[WSNetMgr]OnReceiveResponse: {0} No Registered Message, Json:\n{1}", type,
                                             MaskSecrets(text));
        }
        const std::shared_ptr<BaseS2CJsonProto> protoMsg = (*protoType)(json);
        // Keeps the received text with the message, because the dispatcher logs from it on
        // delivery.
        protoMsg->SetJson(text);
        if (protoMsg->IsStoreFull()) AnnounceStoreFull(type, json);
        WSNetDispatcher::Instance().Dispatch(protoMsg);
    } catch (const std::exception& failure) {
        OnReceiveFailure(type, failure.what(), text);
    }
}

// Before the refused answer is delivered, so that whoever reads the answer knows why.
void WSNetMgr::AnnounceStoreFull(const std::string& type, const Json& message) {
    const Json& folder = message["folder"];
    const Payload refusal =
        Payload::Share(StoreFullRefusal{.type = type, .folder = folder.IsText() ? folder.AsText() : std::string()});
    // An exception from a listener stops here. Otherwise it would reach the catch in
    // OnReceiveText, and the answer would not be queued.
    Guarded("[WSNetMgr]", [&] { AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_StoreFull, refusal); });
}

// Before the game has started, a message that cannot be read also changes the state and raises an
// event; later it is only logged. The state is set before the event, so listeners already see it.
void WSNetMgr::OnReceiveFailure(std::string_view type, std::string_view failure, std::string_view text) {
    if (!AppGlobal::IsGameStart) {
        state = WSNetState::PreferencesParseError;
        Guarded("[WSNetMgr]", [] { AppDispatcher::Instance().Dispatch(AppMsg::WebSocket_PreferencesParseError); });
    }
    LogUtil::LogErrorFormat("[WSNetMgr]OnReceiveResponse: {0} Exception: {1} Json:\n{2}", type, failure,
                            MaskSecrets(text));
}

void WSNetMgr::ClientSimulationSendServerMsg(std::shared_ptr<const BaseS2CJsonProto> protoMsg) {
    WSNetDispatcher::Instance().Dispatch(std::move(protoMsg));
}

void WSNetMgr::OnWebSocketOpen(WebSocket& socket) {
    if (webSocket_ != &socket) return;
    LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
    state = WSNetState::Connected;
    isConnecting = false;
    isConnected = true;
    // Empties the member before the callback runs, so it runs once per Connect, and a callback
    // that calls Connect again can store a new one without it being overwritten.
    std::exchange(connectSucceedFunc_, nullptr)();
    AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_ConnectSucceed);
}

void WSNetMgr::OnWebSocketClosed(WebSocket& socket, std::uint16_t code, const std::string& message) {
    // A late close from a replaced socket must not reset the flags or the login of the current
    // connection.
    if (webSocket_ != &socket) {
        return LogUtil::LogWarningFormat(
            "[WSNetMgr]LastWebSocket OnWebSocketClosed warning:Received the last socket close! {0} code:{1} "
            "message:{2}",
            socket.Url(), code, message);
    }
    // A socket that this side closes is forgotten first, so this one was closed by the server.
    LogUtil::LogWarningFormat("[WSNetMgr]OnWebSocketClosed {0}: closed by the server, code:{1} message:{2}",
                              socket.Url(), code, message);
    ForgetSocket();
    // Without this, Send would be allowed again as soon as a new socket opens, before the new
    // login.
    AppGlobal::IsLoginSucceed = false;
    AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_Disconnect);
}

void WSNetMgr::OnWebSocketText(WebSocket&, const std::string& text) { OnReceiveText(text); }

void WSNetMgr::OnWebSocketBinary(WebSocket&, const std::string& bytes) {
    std::string text;
    try {
        text = JsonEncryptUtil::DecryptJsonProto(AsBytes(bytes));
    } catch (const std::exception& failure) {
        // Neither type nor text is known when decryption fails, so both are passed empty and the
        // log shows only the reason.
        return OnReceiveFailure({}, failure.what(), {});
    }
    OnReceiveText(text);
}

void WSNetMgr::OnWebSocketError(WebSocket& socket, const std::string& reason) {
    // One line, so that the failure and its cause are read together.
    const std::string detail = reason.empty() ? "" : " " + reason;
    if (webSocket_ != &socket) {
        LogUtil::Log("[WSNetMgr]LastWebSocket OnWebSocketError" + detail);
        return socket.Close();
    }
    LogUtil::LogWarning("[WSNetMgr]OnWebSocketError" + detail);
    // Has to come before the state is set, since it leaves Closed behind. The event goes last, so
    // a listener finds the flags cleared and may connect again.
    Close();
    state = WSNetState::NetworkException;
    AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_Exception);
}

void WSNetMgr::OnWebSocketErrorDesc(WebSocket& socket, const std::string& reason) {
    LogUtil::LogFormat("[WSNetMgr]{0}OnWebSocketErrorDesc {1}", webSocket_ == &socket ? "" : "LastWebSocket ", reason);
}

}  // namespace banyox
