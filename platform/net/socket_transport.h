// The wire under a WebSocket. The default one is a real connection; tests and
// the driver plug in their own through Network::SetSocketFactory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class FrameKind { Text, Binary };

inline constexpr std::uint16_t kNormalClosure = 1000;
inline constexpr std::uint16_t kAbnormalClosure = 1006;

struct SocketEvent {
    enum class Kind {
        Opened,
        Text,    // `data` is the frame
        Binary,  // `data` is the frame
        Notice,  // `data` describes a fault that the connection survived
        Failed,  // `data` names the server and the cause; Closed follows
        Closed,  // `data` is the peer's message; always the last event
    };

    Kind kind = Kind::Closed;
    std::string data{};
    std::uint16_t closeCode = kNormalClosure;
};

struct SocketSettings {
    // Seconds for the name look-up and the TCP and TLS connections together.
    float connectTimeout = 5;
    // Seconds for the opening handshake, and again for the closing one.
    float requestTimeout = 5;
    // Larger incoming messages are skipped with a Notice.
    std::size_t maxMessageBytes = std::size_t{8} << 20;
    // A PEM file of certificates to trust besides the system's own.
    std::string trustedCertificates{};
};

// One connection, which starts opening when it is made. Called on the main
// thread only; no call waits for the peer.
class SocketTransport {
public:
    // Frames already sent still go out, as far as a short grace allows.
    virtual ~SocketTransport() = default;

    virtual void Send(FrameKind kind, std::string data) = 0;

    // Closes after the frames already sent. A Closed event follows.
    virtual void Close() = 0;

    // The next event, if one is waiting. Drained once a frame.
    virtual std::optional<SocketEvent> Poll() = 0;
};

using SocketFactory =
    std::function<std::unique_ptr<SocketTransport>(const std::string& url, const SocketSettings& settings)>;

// A real ws: or wss: connection. For wss: the certificate chain and the host
// name are checked.
std::unique_ptr<SocketTransport> OpenSocketTransport(const std::string& url, const SocketSettings& settings);

}  // namespace platform
