#include "sandbox/server/hosts/socket_host.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "sandbox/server/game_server.h"

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using Tcp = asio::ip::tcp;
using PlainStream = beast::tcp_stream;
// Asio's stream rather than Beast's wrapper of it, whose teardown clang finds twice and calls ambiguous.
using SecureStream = asio::ssl::stream<PlainStream>;

constexpr auto kHandshakeTimeout = 10s;
constexpr auto kStopGrace = 500ms;
constexpr auto kAcceptRetryDelay = 100ms;
// With port 0 and several addresses, the port that the first address got may be taken on another; a new one is tried.
constexpr int kFreePortAttempts = 20;
// The core drops far smaller frames and keeps the connection; one beyond this size is not even read.
constexpr std::size_t kMaxReadSize = 16 * GameServer::kMaxFrameSize;
// A peer that stops reading is cut off before its answers fill the memory.
constexpr std::size_t kMaxQueuedFrames = 4096;
// A peer that sends this many frames in a row that can't be read is cut off, so that it can't fill the log.
constexpr int kMaxUnreadableFrames = 10;

// An address as it stands before ":port", an IPv6 one in brackets.
std::string AddressText(const asio::ip::address& address) {
    return address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
}

std::string EndpointText(const Tcp::endpoint& endpoint) {
    return AddressText(endpoint.address()) + ":" + std::to_string(endpoint.port());
}

// A host as it was given, before ":port": a name stays as it is, and an address is written as above.
std::string HostPortText(const std::string& host, std::uint16_t port) {
    beast::error_code notAnAddress;
    const asio::ip::address address = asio::ip::make_address(host, notAnAddress);
    return notAnAddress ? host + ":" + std::to_string(port) : EndpointText({address, port});
}

// The cause of a failed TLS handshake, with what a newcomer most often meets in plain words.
std::string HandshakeCause(const beast::error_code& error) {
    if (error == beast::error::timeout) return "timed out";
    if (error.category() != asio::error::get_ssl_category()) return error.message();
    const std::string cause = error.message();
    switch (ERR_GET_REASON(static_cast<unsigned long>(error.value()))) {
        case SSL_R_TLSV1_ALERT_UNKNOWN_CA:
        case SSL_R_SSLV3_ALERT_BAD_CERTIFICATE:
        case SSL_R_SSLV3_ALERT_CERTIFICATE_UNKNOWN:
            return "the client does not trust this certificate, or it does not name the host the client asked for (" +
                   cause + ")";
        case SSL_R_HTTP_REQUEST:
        case SSL_R_WRONG_VERSION_NUMBER: return "the client does not speak TLS; it may have used ws: (" + cause + ")";
        default: return cause;
    }
}

// One accepted connection, kept alive by its pending operations. It begins as HTTP and is either
// answered with a file or upgraded to a WebSocket.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    template <class... StreamArgs>
    explicit Connection(GameServer& server, StreamArgs&&... streamArgs)
        : server_(server), socket_(std::forward<StreamArgs>(streamArgs)...) {}

    ~Connection() {
        if (id_) server_.Disconnect(*id_);
    }

    void Start() {
        Transport().expires_after(kHandshakeTimeout);
        if constexpr (kIsSecure) {
            socket_.next_layer().async_handshake(
                asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code error) {
                    if (!error) return self->ReadRequest();
                    platform::Log::Warning("[Server]The TLS handshake with " + self->PeerAddress() +
                                           " failed: " + HandshakeCause(error));
                    self->Close();
                });
        } else {
            ReadRequest();
        }
    }

private:
    static constexpr bool kIsSecure = std::is_same_v<Stream, SecureStream>;

    PlainStream& Transport() { return beast::get_lowest_layer(socket_); }

    std::string PeerAddress() {
        beast::error_code error;
        const Tcp::endpoint peer = Transport().socket().remote_endpoint(error);
        if (error) return "a client that has gone";
        return EndpointText(peer);
    }

    // The completion handler that goes on with a step, or ends the connection after a failure.
    auto Then(void (Connection::*step)()) {
        return [self = this->shared_from_this(), step](beast::error_code error, std::size_t = 0) {
            if (!error) return (self.get()->*step)();
            if (error == websocket::error::message_too_big)
                platform::Log::Warning("[Server]Dropped an oversized frame");
            self->Close();
        };
    }

    void ReadRequest() { http::async_read(socket_.next_layer(), buffer_, request_, Then(&Connection::OnRequest)); }

    void OnRequest() {
        if (!websocket::is_upgrade(request_)) return SendFile();

        Transport().expires_never();
        socket_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket_.read_message_max(kMaxReadSize);
        socket_.async_accept(request_, Then(&Connection::OnUpgraded));
    }

    void SendFile() {
        const auto target = request_.target();
        std::optional<std::string> file = server_.Fetch({target.data(), target.size()});
        response_.result(file ? http::status::ok : http::status::not_found);
        response_.body() = std::move(file).value_or("");
        response_.keep_alive(false);
        response_.prepare_payload();
        http::async_write(socket_.next_layer(), response_, Then(&Connection::Close));
    }

    void OnUpgraded() {
        // The server calls these with its lock held and from any thread, so they only post.
        const auto post = [executor = socket_.get_executor(), weak = this->weak_from_this()](auto step) {
            asio::post(executor, [weak, step = std::move(step)]() mutable {
                if (const auto self = weak.lock()) step(*self);
            });
        };
        id_ = server_.Connect({
            .isSecure = kIsSecure,
            .httpOrigin = (kIsSecure ? "https://" : "http://") + std::string(request_[http::field::host]),
            .send =
                [post](Frame frame) {
                    post([frame = std::move(frame)](Connection& self) mutable { self.Send(std::move(frame)); });
                },
            .drop = [post] { post([](Connection& self) { self.Close(); }); },
        });
        ReadFrame();
    }

    void ReadFrame() {
        buffer_.clear();
        socket_.async_read(buffer_, Then(&Connection::OnFrame));
    }

    void OnFrame() {
        const bool isRead =
            server_.Receive(*id_, {.bytes = beast::buffers_to_string(buffer_.data()), .isText = socket_.got_text()});
        unreadableFrames_ = isRead ? 0 : unreadableFrames_ + 1;
        if (unreadableFrames_ < kMaxUnreadableFrames) return ReadFrame();
        platform::Log::Warning("[Server]Closed the connection of " + PeerAddress() + " after " +
                               std::to_string(kMaxUnreadableFrames) + " frames in a row that could not be read");
        Close();
    }

    void Send(Frame frame) {
        if (outbox_.size() >= kMaxQueuedFrames) return Close();
        outbox_.push_back(std::move(frame));
        if (outbox_.size() == 1) WriteFront();
    }

    void WriteFront() {
        socket_.text(outbox_.front().isText);
        socket_.async_write(asio::buffer(outbox_.front().bytes), Then(&Connection::OnWritten));
    }

    void OnWritten() {
        outbox_.pop_front();
        if (!outbox_.empty()) WriteFront();
    }

    void Close() { Transport().close(); }

    GameServer& server_;
    websocket::stream<Stream, /*deflateSupported=*/false> socket_;
    beast::flat_buffer buffer_;
    http::request<http::empty_body> request_;
    http::response<http::string_body> response_;
    std::deque<Frame> outbox_;
    std::optional<ConnectionId> id_;
    int unreadableFrames_ = 0;  // Since the last frame that could be read.
};

}  // namespace

class SocketHost::Listener {
public:
    Listener(GameServer& server, const ListenOptions& options) : server_(server), host_(options.host) {
        if (!options.certificate.empty()) LoadCertificate(options);
        Listen(options);
        for (Door& door : doors_) Accept(door);
        running_ = std::async(std::launch::async, [this] { Run(); });
    }

    ~Listener() {
        asio::post(io_, [this] {
            for (Door& door : doors_) door.acceptor.close();
        });
        running_.wait_for(kStopGrace);
        io_.stop();
        running_.wait();
    }

    // The first address's; every address has the same port.
    Tcp::endpoint Endpoint() const { return doors_.front().endpoint; }
    // As it was given, so that a name that a certificate holds stays that name.
    const std::string& Host() const { return host_; }
    bool IsSecure() const { return tls_.has_value(); }

private:
    // One address that the host listens on.
    struct Door {
        explicit Door(asio::io_context& io) : acceptor(io), retry(io) {}
        Tcp::acceptor acceptor;
        asio::steady_timer retry;
        Tcp::endpoint endpoint;
    };

    void LoadCertificate(const ListenOptions& options) {
        tls_.emplace(asio::ssl::context::tls_server);
        beast::error_code error;
        tls_->use_certificate_chain_file(options.certificate.string(), error);
        if (error)
            throw platform::Error("Can't use the certificate " + options.certificate.string() + ": " + error.message());
        tls_->use_private_key_file(options.privateKey.string(), asio::ssl::context::pem, error);
        if (error) throw platform::Error("Can't use the key " + options.privateKey.string() + ": " + error.message());
    }

    // On every address that the host resolves to, such as both loopbacks for "localhost", all on one port.
    void Listen(const ListenOptions& options) {
        const std::string where = HostPortText(options.host, options.port);
        beast::error_code error;
        const Tcp::resolver::results_type results = Tcp::resolver(io_).resolve(options.host, "", error);
        if (error) throw platform::Error("Can't listen on " + where + ": " + error.message());
        std::vector<asio::ip::address> addresses;
        for (const auto& result : results) {
            if (std::ranges::find(addresses, result.endpoint().address()) == addresses.end())
                addresses.push_back(result.endpoint().address());
        }
        for (int attempt = 0; attempt < kFreePortAttempts; ++attempt) {
            std::vector<Refusal> lacking;
            const std::optional<Refusal> refusal = Bind(addresses, options.port, lacking);
            if (!refusal) return WarnOfLacking(lacking);
            doors_.clear();
            // Only a port of the system's choosing is chosen again.
            if (options.port != 0 || refusal->error != asio::error::address_in_use || attempt + 1 == kFreePortAttempts)
                throw platform::Error("Can't listen on " + where + ": " + refusal->error.message() +
                                      (addresses.size() > 1 ? " on " + EndpointText(refusal->endpoint) : ""));
        }
    }

    struct Refusal {
        beast::error_code error;
        Tcp::endpoint endpoint;
    };

    // The first address takes the port asked for, and the others the port that it got. An address that this machine
    // lacks, such as ::1 where IPv6 is off, goes in "lacking" while another is heard.
    std::optional<Refusal> Bind(const std::vector<asio::ip::address>& addresses, std::uint16_t port,
                                std::vector<Refusal>& lacking) {
        for (const asio::ip::address& address : addresses) {
            Door& door = doors_.emplace_back(io_);
            const Tcp::endpoint endpoint(address, port);
            beast::error_code error;
            if (!door.acceptor.open(endpoint.protocol(), error)) {
                beast::error_code ignored;
                door.acceptor.set_option(Tcp::acceptor::reuse_address(true), ignored);
                // So that "::" beside "0.0.0.0" leaves the IPv4 port to that one.
                if (address.is_v6() && addresses.size() > 1) door.acceptor.set_option(asio::ip::v6_only(true), ignored);
            }
            if (!error) door.acceptor.bind(endpoint, error);
            if (!error) door.acceptor.listen(asio::socket_base::max_listen_connections, error);
            if (!error) door.endpoint = door.acceptor.local_endpoint(error);
            if (error == boost::system::errc::address_not_available ||
                error == boost::system::errc::address_family_not_supported) {
                doors_.pop_back();
                lacking.push_back({error, endpoint});
                continue;
            }
            if (error) return Refusal{error, endpoint};
            port = door.endpoint.port();
        }
        if (doors_.empty()) return lacking.front();
        return std::nullopt;
    }

    void WarnOfLacking(const std::vector<Refusal>& lacking) const {
        for (const Refusal& left : lacking) {
            platform::Log::Warning("[Server]Not listening on " +
                                   EndpointText({left.endpoint.address(), Endpoint().port()}) + ": " +
                                   left.error.message());
        }
    }

    void Accept(Door& door) {
        door.acceptor.async_accept([this, &door](beast::error_code error, Tcp::socket socket) {
            if (!error) Serve(std::move(socket));
            if (!door.acceptor.is_open()) return;
            if (!error) return Accept(door);

            // Out of file descriptors, most likely: accepting again at once would spin.
            door.retry.expires_after(kAcceptRetryDelay);
            door.retry.async_wait([this, &door](beast::error_code) { Accept(door); });
        });
    }

    void Serve(Tcp::socket socket) {
        beast::error_code ignored;
        socket.set_option(Tcp::no_delay(true), ignored);
        if (tls_) {
            std::make_shared<Connection<SecureStream>>(server_, std::move(socket), *tls_)->Start();
        } else {
            std::make_shared<Connection<PlainStream>>(server_, std::move(socket))->Start();
        }
    }

    void Run() {
        while (!io_.stopped()) {
            try {
                io_.run();
            } catch (const std::exception& failure) {
                platform::Log::Error(std::string("[Server]A connection failed: ") + failure.what());
            }
        }
    }

    GameServer& server_;
    const std::string host_;
    std::optional<asio::ssl::context> tls_;
    asio::io_context io_;
    std::deque<Door> doors_;  // Never moved: their handlers hold them.
    std::future<void> running_;
};

SocketHost::SocketHost(GameServer& server, const ListenOptions& options)
    : listener_(std::make_unique<Listener>(server, options)) {}

SocketHost::~SocketHost() = default;

std::uint16_t SocketHost::Port() const { return listener_->Endpoint().port(); }

std::string SocketHost::Url() const {
    return (listener_->IsSecure() ? "wss://" : "ws://") + HostPortText(listener_->Host(), Port()) + "/";
}

}  // namespace sandbox
