/*
 * Drives sockets and web requests from one Update at the start of each frame. Sockets are owned
 * here until they are closed, while requests are held only by weak pointers, so dropping the last
 * outside pointer ends one.
 */
#include "platform/net/network.h"

#include "platform/net/web_request.h"
#include "platform/net/web_socket.h"
#include "platform/scene/engine.h"

namespace platform {

Network& Network::Instance() { return Service<Network>(); }

Network::Network() { Engine::Join(FramePhase::Begin, Bind(this, &Network::Update)); }

Network::~Network() { CloseAllSockets(); }

WebSocket& Network::OpenSocket(const std::string& url) {
    auto transport = socketFactory_ ? socketFactory_(url, socketSettings) : OpenSocketTransport(url, socketSettings);
    return *sockets_.emplace_back(Create<WebSocket>(std::move(transport), url));
}

void Network::CloseAllSockets() {
    for (const Owned<WebSocket>& socket : sockets_) socket->Close();
}

std::shared_ptr<WebRequest> Network::Start(const HttpRequest& request) {
    // Made on first use, and again after SetHttpTransport was given null.
    if (!http_) http_ = MakeHttpTransport();
    auto started = std::make_shared<WebRequest>(http_->Start(request));
    requests_.push_back(started);
    return started;
}

void Network::Update() {
    // The locked pointer keeps the request alive while it is polled. Entries leave once finished
    // or dropped by their owners.
    std::erase_if(requests_, [](const std::weak_ptr<WebRequest>& entry) {
        const std::shared_ptr<WebRequest> request = entry.lock();
        if (request) request->Poll();
        return !request || request->IsDone();
    });
    // By index: an event may open another socket, whose turn comes next frame.
    for (size_t i = 0, count = sockets_.size(); i < count; ++i)
        sockets_[i]->RaiseWaitingEvents(report_ ? &*report_ : nullptr);
    // Waits until the loop is over, since handlers run inside it with references to their sockets.
    std::erase_if(sockets_, [](const Owned<WebSocket>& socket) { return socket->state_ == WebSocket::State::Closed; });
}

}  // namespace platform
