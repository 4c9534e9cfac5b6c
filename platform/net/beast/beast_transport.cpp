// WebSocket connections on Boost.Beast, each on a thread of its own. Beast is
// slow to compile, so this file includes as little of the project as it can and
// is the only client file that uses it.
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/socket_transport.h"
#include "platform/net/url.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;
using Task = asio::awaitable<void>;
using TlsSocket = asio::ssl::stream<tcp::socket&>;
using Kind = SocketEvent::Kind;

// How long a connection that is being destroyed may still spend on its last
// frames, in seconds.
constexpr float kQuitGrace = 1;
// The most that one read takes in, not a limit on a message.
constexpr std::size_t kReadChunkBytes = 16 * 1024;

// Carries events from the connection's thread to the main thread.
class EventQueue {
public:
    void Push(SocketEvent event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    // Returns at once with nothing when the queue is empty, so the main thread can ask at any
    // time.
    std::optional<SocketEvent> Pop() {
        const std::lock_guard lock(mutex_);
        if (events_.empty()) return std::nullopt;
        SocketEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

private:
    std::mutex mutex_;
    std::deque<SocketEvent> events_;
};

// The life of one connection. Everything here runs on the connection's thread.
class Connection {
public:
    // Keeps references to `io` and `events`, so both must outlive the connection.
    Connection(asio::io_context& io, std::string url, SocketSettings settings, EventQueue& events)
        : io_(io), url_(std::move(url)), settings_(std::move(settings)), events_(events) {}

    // The loop returns once no operation is pending, which Stop brings about. Closed is therefore
    // the last event of a connection.
    void Run() {
        Spawn(Open());
        io_.run();
        // Sent only now, so that whoever drops the transport on this event never
        // waits for the thread.
        events_.Push(std::move(closed_));
    }

    // Frames sent before the connection is open wait in the outbox until Write starts; those sent
    // after Close are dropped.
    void Send(FrameKind kind, std::string data) {
        if (isClosing_) return;
        outbox_.push_back({kind, std::move(data)});
        // Ends the wait of an idle writer. A writer busy with a frame has no wait to end, and
        // finds the new one when it loops.
        writerWakeUp_.cancel();
    }

    // An open connection first sends what is in the outbox, then a close frame, all within
    // `grace`. A second call sets a new deadline: destroying the transport after its Close cuts
    // the remaining time to kQuitGrace.
    void Close(float grace) {
        if (isOver_) return;
        isClosing_ = true;
        // No WebSocket is open yet, so there is nobody to send a close frame to.
        if (!isOpen_) return Stop();
        SetDeadline(grace, "timed out while closing");
        writerWakeUp_.cancel();
    }

private:
    struct Frame {
        FrameKind kind;
        std::string data;
    };

    // An exception that leaves the coroutine ends the connection through Fail. Operations
    // cancelled by Stop end up here too, and Fail ignores them because the connection is already
    // over.
    void Spawn(Task task) {
        asio::co_spawn(io_, std::move(task), [this](const std::exception_ptr& failure) {
            if (failure) Fail(Describe(failure));
        });
    }

    std::string Describe(const std::exception_ptr& failure) {
        try {
            // An exception_ptr can only be examined by throwing it again. The system_error handler
            // must come first, since that type is itself a std::exception and its code would be
            // lost.
            std::rethrow_exception(failure);
        } catch (const boost::system::system_error& error) {
            return Cause(error.code());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // The usual causes in plain words; any other in the socket's own.
    std::string Cause(const boost::system::error_code& error) {
        namespace failed = asio::error;
        if (error == failed::connection_refused) return "refused";
        if (error == failed::timed_out) return "timed out";
        if (error == failed::host_not_found || error == failed::host_not_found_try_again || error == failed::no_data) {
            return "host not found";
        }
        // A truncated stream is a peer that dropped the connection without ending TLS in good
        // order.
        if (error == failed::eof || error == failed::connection_reset || error == asio::ssl::error::stream_truncated ||
            error == boost::beast::http::error::end_of_stream) {
            return "closed by the server";
        }
        // The handshake's own error says only that verification failed; the verify result says
        // why, such as an expired certificate.
        if (secure_ && error.category() == asio::error::get_ssl_category()) {
            const long verdict = SSL_get_verify_result(secure_->next_layer().native_handle());
            if (verdict != X509_V_OK) {
                return std::string("certificate not trusted (") + X509_verify_cert_error_string(verdict) + ")";
            }
        }
        return error.message();
    }

    // Resolves, connects, adds TLS for wss, then stays in Converse until reading ends. One
    // deadline covers the lookup, the connection and the TLS handshake together.
    Task Open() {
        const std::optional<Url> url = Url::Parse(url_);
        if (!url || (url->scheme != "ws" && url->scheme != "wss")) {
            throw std::runtime_error("not a WebSocket address");
        }
        const bool isSecure = url->scheme == "wss";
        const std::string port = !url->port.empty() ? url->port : isSecure ? "443" : "80";

        SetDeadline(settings_.connectTimeout, "timed out while connecting");
        const auto endpoints = co_await resolver_.async_resolve(url->host, port, use_awaitable);
        // The lookup may have succeeded just before a Stop, too late to be cancelled. Going on
        // would open the closed socket again, as async_connect opens it by itself.
        if (isOver_) co_return;
        co_await asio::async_connect(socket_, endpoints, use_awaitable);
        // Small frames go out at once instead of waiting to be joined with later ones.
        socket_.set_option(tcp::no_delay(true));

        if (isSecure) {
            PrepareTls(url->host);
            co_await secure_->next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
            co_await Converse(*secure_, *url);
        } else {
            co_await Converse(plain_.emplace(socket_), *url);
        }
    }

    // Must run before the TLS handshake, which uses the checks set here.
    void PrepareTls(const std::string& host) {
        tls_.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
        tls_->set_default_verify_paths();
        // These are trusted in addition to the system's certificates, not instead of them.
        if (!settings_.trustedCertificates.empty()) tls_->load_verify_file(settings_.trustedCertificates);
        tls_->set_verify_mode(asio::ssl::verify_peer);

        // The session takes its verify mode and lowest version from the context when it is
        // created, so the context has to be set up first.
        SSL* ssl = secure_.emplace(socket_, *tls_).next_layer().native_handle();
        const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
        if (isAddress) return;
        // The failed attempt may leave an error in OpenSSL's queue for this thread, where a later
        // call could take it for its own.
        ERR_clear_error();
        if (SSL_set1_host(ssl, host.c_str()) != 1 || SSL_set_tlsext_host_name(ssl, host.c_str()) != 1) {
            throw std::runtime_error("cannot check the host name " + host);
        }
    }

    template <class Stream>
    Task Converse(Stream& stream, const Url& url) {
        // Replaces the connecting deadline, so the WebSocket handshake gets its full time however
        // long the steps before it took.
        SetDeadline(settings_.requestTimeout, "timed out in the handshake");
        const std::string authority = url.Authority();
        co_await stream.async_handshake(authority, url.target, use_awaitable);
        if (isOver_) co_return;
        ClearDeadline();
        isOpen_ = true;
        events_.Push({.kind = Kind::Opened});

        // Writing runs as a coroutine of its own beside Read. Beast allows one read and one write
        // to be pending at the same time on a stream.
        Spawn(Write(stream));
        co_await Read(stream);
    }

    // Reads in chunks, so that an oversized message is skipped without ending the
    // connection.
    template <class Stream>
    Task Read(Stream& stream) {
        // Zero lifts Beast's own limit, which would end the connection at an oversized message.
        stream.read_message_max(0);
        std::vector<char> chunk(kReadChunkBytes);
        std::string message;
        std::size_t size = 0;
        while (true) {
            boost::system::error_code error;
            const std::size_t count =
                co_await stream.async_read_some(asio::buffer(chunk), asio::redirect_error(use_awaitable, error));
            // Once this side is closing, any read error counts as the expected end, not as a
            // failure.
            if (error == websocket::error::closed || (error && isClosing_)) co_return Finish(stream.reason());
            if (error) co_return Fail(Cause(error));

            size += count;
            // `size` counts every byte, but only those within the limit are kept. With a limit of
            // 20000, chunks of 16384 and 13616 bytes give a size of 30000 while `message` stays at
            // 16384; Deliver then drops it.
            if (size <= settings_.maxMessageBytes) message.append(chunk.data(), count);
            if (!stream.is_message_done()) continue;
            Deliver(stream.got_text(), std::exchange(message, {}), std::exchange(size, 0));
        }
    }

    // `size` is the length as received; the message itself is cut short when it was too long.
    void Deliver(bool isText, std::string message, std::size_t size) {
        if (size > settings_.maxMessageBytes) {
            events_.Push({.kind = Kind::Notice, .data = "Dropped a message of " + std::to_string(size) + " bytes"});
            return;
        }
        events_.Push({.kind = isText ? Kind::Text : Kind::Binary, .data = std::move(message)});
    }

    // The only coroutine that writes, so frames never overlap, and the close frame follows the
    // last one in the outbox.
    template <class Stream>
    Task Write(Stream& stream) {
        // A failed write also fails the read, which knows whether the peer closed
        // in good order.
        boost::system::error_code error;
        while (!isOver_) {
            if (!outbox_.empty()) {
                stream.text(outbox_.front().kind == FrameKind::Text);
                // The buffer only refers to the frame, which must stay in the outbox until the
                // write is done. Send may add others meanwhile, because push_back on a deque
                // leaves references to its elements valid.
                co_await stream.async_write(asio::buffer(outbox_.front().data),
                                            asio::redirect_error(use_awaitable, error));
                if (error) co_return;
                outbox_.pop_front();
            } else if (isClosing_) {
                co_await stream.async_close(websocket::close_code::normal, asio::redirect_error(use_awaitable, error));
                co_return;
            } else {
                // Waits without end until Send, Close or Stop cancels the timer. No wake-up is
                // lost between the tests above and this wait, as everything shares one thread.
                writerWakeUp_.expires_at(asio::steady_timer::time_point::max());
                co_await writerWakeUp_.async_wait(asio::redirect_error(use_awaitable, error));
            }
        }
    }

    // One timer serves every stage: setting a new expiry cancels the wait for the old one.
    void SetDeadline(float seconds, const char* reason) {
        const std::chrono::duration<float> wait(seconds);
        deadline_.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(wait));
        deadline_.async_wait([this, reason](const boost::system::error_code& cancelled) {
            // The second test catches a deadline that was moved after it had
            // already fired.
            if (!cancelled && deadline_.expiry() <= asio::steady_timer::clock_type::now()) Fail(reason);
        });
    }

    void ClearDeadline() { deadline_.expires_at(asio::steady_timer::time_point::max()); }

    // A close frame without a code leaves `closeCode` as it was.
    void Finish(const websocket::close_reason& reason) {
        if (isOver_) return;
        if (reason) closed_.closeCode = reason.code;
        closed_.data.assign(reason.reason.data(), reason.reason.size());
        Stop();
    }

    // The reason names the server, and whether the connection was lost or never made.
    void Fail(const std::string& cause) {
        // The first ending counts; later errors merely follow from Stop.
        if (isOver_) return;
        closed_.closeCode = kAbnormalClosure;
        const std::string reason = (isOpen_ ? "Lost the connection to " : "Cannot connect to ") + url_ + ": " + cause;
        // After Close was asked for, a failure shows only in the code of the Closed event.
        if (!isClosing_) events_.Push({.kind = Kind::Failed, .data = reason});
        Stop();
    }

    // Cancels whatever is pending, which lets Run return.
    void Stop() {
        // Cancelled operations complete later, from the loop, and learn from this flag that they
        // must not go on.
        isOver_ = true;
        boost::system::error_code ignored;
        socket_.close(ignored);
        resolver_.cancel();
        deadline_.cancel();
        writerWakeUp_.cancel();
    }

    asio::io_context& io_;
    const std::string url_;
    const SocketSettings settings_;
    EventQueue& events_;

    tcp::resolver resolver_{io_};
    // Both kinds of stream refer to this socket, so it is declared before them, and closing it
    // ends either.
    tcp::socket socket_{io_};
    asio::steady_timer deadline_{io_};
    asio::steady_timer writerWakeUp_{io_};
    std::optional<asio::ssl::context> tls_;
    std::optional<websocket::stream<tcp::socket&, false>> plain_;
    std::optional<websocket::stream<TlsSocket, false>> secure_;

    std::deque<Frame> outbox_;
    SocketEvent closed_{.kind = Kind::Closed};
    // These flags are only ever set, never cleared, and need no lock because one thread uses them.
    bool isOpen_ = false;
    bool isClosing_ = false;
    bool isOver_ = false;
};

// The main thread's side of a connection. Calls are posted to the connection's thread through
// `io_`, and events come back through the queue.
class BeastTransport final : public SocketTransport {
public:
    BeastTransport(const std::string& url, const SocketSettings& settings)
        : closeTimeout_(settings.requestTimeout), connection_(io_, url, settings, events_) {}

    // Destroying `thread_` then joins it, so the destructor waits for Run to return.
    ~BeastTransport() override { CloseWithin(kQuitGrace); }

    void Send(FrameKind kind, std::string data) override {
        // Capturing `this` is sound because the thread is joined before the other members go. What
        // is posted after Run's loop has ended is never executed.
        asio::post(io_, [this, kind, data = std::move(data)]() mutable { connection_.Send(kind, std::move(data)); });
    }

    void Close() override { CloseWithin(closeTimeout_); }

    std::optional<SocketEvent> Poll() override { return events_.Pop(); }

private:
    void CloseWithin(float seconds) {
        asio::post(io_, [this, seconds] { connection_.Close(seconds); });
    }

    const float closeTimeout_;
    asio::io_context io_;
    EventQueue events_;
    Connection connection_;
    // Last, so that it starts after and ends before everything it uses.
    std::jthread thread_{[this] { connection_.Run(); }};
};

}  // namespace

// Returns without waiting for the connection; a bad address or a refusal arrives through Poll as
// Failed, then Closed.
std::unique_ptr<SocketTransport> OpenSocketTransport(const std::string& url, const SocketSettings& settings) {
    return std::make_unique<BeastTransport>(url, settings);
}

}  // namespace platform
