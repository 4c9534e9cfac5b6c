/*
 * Answers requests inside the process, with a function in place of a connection. Start runs that
 * function on the caller's thread before it returns, so the transfer it hands back is complete
 * from the beginning.
 */
#include "platform/net/http_transport.h"

#include <utility>

namespace platform {
namespace {

class ReadyTransfer final : public HttpTransfer {
public:
    explicit ReadyTransfer(HttpResponse response) : response_(std::move(response)) {}

    // Moves the answer out, so only the first call yields it whole.
    std::optional<HttpResponse> Poll() override { return std::move(response_); }

private:
    HttpResponse response_;
};

class InProcessTransport final : public HttpTransport {
public:
    explicit InProcessTransport(std::function<HttpResponse(const HttpRequest&)> answer) : answer_(std::move(answer)) {}

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        return std::make_unique<ReadyTransfer>(answer_(request));
    }

private:
    std::function<HttpResponse(const HttpRequest&)> answer_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(std::function<HttpResponse(const HttpRequest&)> answer) {
    return std::make_unique<InProcessTransport>(std::move(answer));
}

}  // namespace platform
