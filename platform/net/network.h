// Owns the sockets and drives them and the web requests, once a frame. Tests and the driver replace the wires here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/net/connection_report.h"
#include "platform/net/http_transport.h"
#include "platform/net/socket_transport.h"

namespace platform {

class WebRequest;
class WebSocket;

class Network final : public Object {
public:
    static Network& Instance();

    Network();
    ~Network() override;

    // The socket starts opening at once; attach its handlers before the frame ends.
    WebSocket& OpenSocket(const std::string& url);
    void CloseAllSockets();

    // These hold for sockets and requests made from now on. Null brings back the real network.
    void SetSocketFactory(SocketFactory factory) { socketFactory_ = std::move(factory); }
    void SetHttpTransport(std::unique_ptr<HttpTransport> transport) { http_ = std::move(transport); }

    // Tells whoever started the program of the sockets' failures and returns; see ConnectionReport.
    void ReportConnections(ConnectionReport::Print print) { report_.emplace(std::move(print)); }

    SocketSettings socketSettings;

private:
    friend class WebRequest;

    std::shared_ptr<WebRequest> Start(const HttpRequest& request);
    void Update();

    SocketFactory socketFactory_;
    std::unique_ptr<HttpTransport> http_;
    std::vector<Owned<WebSocket>> sockets_;
    std::vector<std::weak_ptr<WebRequest>> requests_;
    std::optional<ConnectionReport> report_;
};

}  // namespace platform
