#include "platform/net/web_socket.h"

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace platform {
namespace {

// Keeps a peer that never stops sending from holding up the frame.
constexpr int kMaxEventsPerFrame = 256;

// Worded as the transport words the failures it sees itself.
std::string ClosedByServer(const std::string& url, const std::string& message) {
    return "Lost the connection to " + url + ": closed by the server" + (message.empty() ? "" : " (" + message + ")");
}

}  // namespace

void WebSocket::Send(FrameKind kind, std::string data) {
    if (!IsOpen()) throw Error("The socket is not open");
    transport_->Send(kind, std::move(data));
}

void WebSocket::Close() {
    if (state_ == State::Closing || state_ == State::Closed) return;
    state_ = State::Closing;
    transport_->Close();
}

void WebSocket::RaiseWaitingEvents(ConnectionReport* report) {
    for (int count = 0; count < kMaxEventsPerFrame && state_ != State::Closed; ++count) {
        const std::optional<SocketEvent> event = transport_->Poll();
        if (!event) return;
        Guarded("a socket event", [&] { Raise(*event, report); });
    }
}

void WebSocket::Raise(const SocketEvent& event, ConnectionReport* report) {
    using enum SocketEvent::Kind;
    switch (event.kind) {
        case Opened:
            if (state_ == State::Opening) state_ = State::Open;
            if (report) report->Opened(url_);
            return onOpen(*this);
        case Text: return onText(*this, event.data);
        case Binary: return onBinary(*this, event.data);
        case Notice: Log::Warning("[WebSocket]" + event.data); return onErrorDescription(*this, event.data);
        case Failed:
            if (report) report->Failed(url_, event.data);
            Close();
            onErrorDescription(*this, event.data);
            return onError(*this, event.data);
        case Closed:
            // Only a close that this side did not ask for finds the socket still open.
            if (report && state_ == State::Open) report->Failed(url_, ClosedByServer(url_, event.data));
            state_ = State::Closed;
            return onClosed(*this, event.closeCode, event.data);
    }
}

}  // namespace platform
