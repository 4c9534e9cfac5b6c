/*
 * Replaces the program's network with direct calls into a GameServer, for sockets and web requests
 * alike. A socket's Send runs the whole request at once, and whatever the server sends back is
 * queued as events that Poll hands out later. The factories and sockets share ownership of the
 * server, so it lives as long as any of them.
 */
#include "sandbox/server/hosts/in_process_server.h"

#include <vector>

#include "platform/net/network.h"
#include "platform/net/url.h"

namespace sandbox {
namespace {

using platform::SocketEvent;

constexpr const char* kHost = "server.tarvok.example";
constexpr int kHttpNotFound = 404;
constexpr std::uint64_t kDefaultSeed = 1;

class InProcessSocket final : public platform::SocketTransport {
public:
    InProcessSocket(std::shared_ptr<GameServer> server, bool isSecure) : server_(std::move(server)) {
        // Connects in the body, when the event queue that the callbacks write to already exists.
        // They hold this object's address until the destructor disconnects.
        id_ = server_->Connect({
            .isSecure = isSecure,
            .httpOrigin = std::string("http://") + kHost,
            .send =
                [this](Frame frame) {
                    events_.push_back(
                        {frame.isText ? SocketEvent::Kind::Text : SocketEvent::Kind::Binary, std::move(frame.bytes)});
                },
            .drop = [this] { End(platform::kAbnormalClosure); },
        });
        events_.push_back({SocketEvent::Kind::Opened});
    }

    ~InProcessSocket() override { server_->Disconnect(id_); }

    void Send(platform::FrameKind kind, std::string data) override {
        // The answer arrives through the send callback before this call returns, and waits in
        // events_.
        server_->Receive(id_, {std::move(data), kind == platform::FrameKind::Text});
    }

    void Close() override {
        // Disconnecting first means that no message can be queued after the Closed event.
        server_->Disconnect(id_);
        End(platform::kNormalClosure);
    }

    // A frame gets the events that were waiting when it began to poll, so that the answer to
    // something sent from inside an event waits for the next one.
    std::optional<SocketEvent> Poll() override {
        // Swaps only between batches. With two events waiting, an answer caused by the first lands
        // in events_; Poll still returns the second, then nothing, and the answer comes in the
        // next round.
        if (next_ == 0) batch_.swap(events_);
        if (next_ < batch_.size()) return std::move(batch_[next_++]);
        batch_.clear();
        next_ = 0;
        return std::nullopt;
    }

private:
    void End(std::uint16_t closeCode) {
        // Close and a drop by the server can both get here, but only the first queues a Closed
        // event.
        if (std::exchange(hasEnded_, true)) return;
        events_.push_back({.kind = SocketEvent::Kind::Closed, .closeCode = closeCode});
    }

    std::shared_ptr<GameServer> server_;
    ConnectionId id_ = 0;
    std::vector<SocketEvent> events_;
    std::vector<SocketEvent> batch_;
    std::size_t next_ = 0;
    bool hasEnded_ = false;
};

platform::HttpResponse AnswerWebRequest(const GameServer& server, const platform::HttpRequest& request) {
    const std::optional<platform::Url> url = platform::Url::Parse(request.url);
    // Other hosts fail as if unresolved, so no web request leaves the process.
    if (!url || url->host != kHost) return {.error = "Could not resolve host"};

    std::optional<std::string> file = server.Fetch(url->target);
    if (!file) return {.code = kHttpNotFound, .error = "Not Found"};
    return {.code = platform::kHttpOk, .body = std::move(*file)};
}

}  // namespace

InProcessServer::InProcessServer(ServerOptions options) {
    // A fixed seed unless the caller gives one, so that runs repeat.
    options.seed = options.seed.value_or(kDefaultSeed);
    server_ = std::make_shared<GameServer>(std::move(options));

    platform::Network& network = platform::Network::Instance();
    network.SetSocketFactory([server = server_](const std::string& url, const platform::SocketSettings&) {
        // The scheme only decides whether the connection counts as secure. The host in the URL is
        // ignored.
        return std::make_unique<InProcessSocket>(server, url.starts_with("wss:"));
    });
    network.SetHttpTransport(platform::MakeHttpTransport(
        [server = server_](const platform::HttpRequest& request) { return AnswerWebRequest(*server, request); }));
}

}  // namespace sandbox
