// A WebSocket, made by Network::OpenSocket. Its events come on the main thread at the start of a frame, never inside a
// call. The network owns it until its close event, so frames sent just before Close still go out.
#pragma once

#include <memory>
#include <string>

#include "platform/base/callback.h"
#include "platform/net/connection_report.h"
#include "platform/net/socket_transport.h"

namespace platform {

class WebSocket final : public Object {
public:
    WebSocket(std::unique_ptr<SocketTransport> transport, std::string url)
        : transport_(std::move(transport)), url_(std::move(url)) {}

    bool IsOpen() const { return state_ == State::Open; }
    // The server's address, as it was opened.
    const std::string& Url() const { return url_; }

    // Throws unless the socket is open.
    void Send(FrameKind kind, std::string data);
    // The close event follows on a later frame.
    void Close();

    Callback<WebSocket&> onOpen;
    Callback<WebSocket&, const std::string& /*text*/> onText;
    Callback<WebSocket&, const std::string& /*bytes*/> onBinary;
    // Describes a fault, whether or not the connection survived it.
    Callback<WebSocket&, const std::string& /*reason*/> onErrorDescription;
    // The connection failed; the close event follows.
    Callback<WebSocket&, const std::string& /*reason*/> onError;
    // Always the last event.
    Callback<WebSocket&, std::uint16_t /*code*/, const std::string& /*message*/> onClosed;

private:
    friend class Network;
    enum class State { Opening, Open, Closing, Closed };

    // The report, when there is one, hears of every failure, and of every socket that opens.
    void RaiseWaitingEvents(ConnectionReport* report);
    void Raise(const SocketEvent& event, ConnectionReport* report);

    std::unique_ptr<SocketTransport> transport_;
    std::string url_;
    State state_ = State::Opening;
};

}  // namespace platform
