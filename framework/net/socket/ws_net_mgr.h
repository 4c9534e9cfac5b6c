// The client of the game server. Messages travel as JSON text on a secure socket and in the encrypted envelope on a
// plain one; received ones are queued on WSNetDispatcher, and the connection's events go out as AppMsg.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/base_mgr.h"
#include "framework/net/messages/json_proto.h"
#include "framework/net/socket/ws_net_state.h"

namespace platform {
class WebSocket;
}

namespace banyox {

// The payload of AppMsg::WebSocketServer_StoreFull.
struct StoreFullRefusal {
    std::string type;    // The refused answer's, such as "S2C_update_credit".
    std::string folder;  // Empty when the server did not name it.
};

class WSNetMgr final : public BaseMgr<WSNetMgr> {
public:
    // A message class, as the function that writes or reads it; see proto_types.h.
    using C2SProtoType = Json (*)(const BaseC2SJsonProto&);
    using S2CProtoType = std::shared_ptr<BaseS2CJsonProto> (*)(const Json&);

    static constexpr int DefaultTimeout = 5;  // Seconds.

    void Init() override;
    void Dispose() override;

    // A name that is registered twice keeps its first class.
    void RegisterC2SProtoType(std::string_view protoKey, C2SProtoType protoType);
    void RegisterS2CProtoType(std::string_view protoKey, S2CProtoType protoType);
    void RegisterC2SProtoLogIgnore(std::string_view msgType);
    void RegisterS2CProtoLogIgnore(std::string_view msgType);

    // Connects to NetConst::WebSocketUrl, closing an open socket first, and runs the callback once it is open. False,
    // and nothing is started, without a network or while an attempt is under way.
    bool Connect(Action connectSucceedFunc = nullptr);
    void Connect(const std::string& url);
    // Announces nothing, and leaves the login flag alone.
    void Close();
    static bool IsWssUrl(std::string_view url) { return url.starts_with("wss:"); }

    // True when the message was written. Neither throws, and neither keeps a refused message for later.
    bool Send(const BaseC2SJsonProto& protoMsg);
    // As Send, but also before the login has succeeded.
    bool ImmediateSend(const BaseC2SJsonProto& protoMsg);

    // Both take the message as if the server had sent it.
    void OnReceiveText(const std::string& text);
    void ClientSimulationSendServerMsg(std::shared_ptr<const BaseS2CJsonProto> protoMsg);

    // The login controller and the configuration parser write this too.
    WSNetState state = WSNetState::None;
    bool isConnecting = false;
    bool isConnected = false;
    bool isWss = false;

private:
    struct SendPath;
    using WebSocket = platform::WebSocket;

    static constexpr int kMaxProtoHandleCount = 10;

    static void InitHttpClientSetting();

    bool SendOn(const SendPath& path, const BaseC2SJsonProto& protoMsg);
    bool CanSendOn(const SendPath& path) const;
    void Write(const BaseC2SJsonProto& protoMsg, C2SProtoType protoType);
    void LogRequest(std::string_view format, const BaseC2SJsonProto& protoMsg) const;
    void OnReceiveFailure(std::string_view type, std::string_view failure, std::string_view text);
    static void AnnounceStoreFull(const std::string& type, const Json& message);
    void ForgetSocket();

    void OnWebSocketOpen(WebSocket& socket);
    void OnWebSocketClosed(WebSocket& socket, std::uint16_t code, const std::string& message);
    void OnWebSocketText(WebSocket& socket, const std::string& text);
    void OnWebSocketBinary(WebSocket& socket, const std::string& bytes);
    void OnWebSocketError(WebSocket& socket, const std::string& reason);
    void OnWebSocketErrorDesc(WebSocket& socket, const std::string& reason);

    OrderedMap<std::string, C2SProtoType> protoC2STypeDict_;
    OrderedMap<std::string, S2CProtoType> protoS2CTypeDict_;
    std::vector<std::string> c2sProtoLogIgnoreList_;
    // Shared with the dispatcher.
    std::shared_ptr<std::vector<std::string>> s2cProtoLogIgnoreList_ = std::make_shared<std::vector<std::string>>();
    Handle<WebSocket> webSocket_;
    Action connectSucceedFunc_;
};

}  // namespace banyox
