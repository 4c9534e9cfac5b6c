// The wire under a WebRequest. The default one speaks real HTTP; tests and the
// driver plug in their own through Network::SetHttpTransport.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;

struct HttpRequest {
    std::string url{};
    // A URL-encoded form. With one the request is a POST, without one a GET.
    std::optional<std::string> form{};
    // Seconds for the whole request; 0 waits for as long as data keeps coming.
    float timeout = 0;
    // Lets `url` be a file: address. Never set this for an address that came from
    // outside.
    bool allowLocalFile = false;
    // A larger answer is a network error.
    std::size_t maxBodyBytes = std::size_t{256} << 20;
};

struct HttpResponse {
    // 0 when no complete answer came: `error` then says why.
    int code = 0;
    std::string body{};
    std::string error{};

    bool IsNetworkError() const { return code == 0; }
    bool IsHttpError() const { return code >= kHttpBadRequest; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
};

// One request under way. Dropping it cancels the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    // The answer, once it is complete. Not called again after it has returned
    // one.
    virtual std::optional<HttpResponse> Poll() = 0;

    virtual std::size_t ReceivedBytes() const { return 0; }
    // 0 while the size is unknown.
    virtual std::size_t ExpectedBytes() const { return 0; }
};

// Called on the main thread only; no call waits for the peer. Transfers may
// outlive it.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

// Real HTTP and HTTPS. Certificates are checked against the system's store.
std::unique_ptr<HttpTransport> MakeHttpTransport();

// Answers each request with `answer(request)`, without touching the network.
std::unique_ptr<HttpTransport> MakeHttpTransport(std::function<HttpResponse(const HttpRequest&)> answer);

}  // namespace platform
