// An HTTP request that a routine can await. It finishes at the start of a later frame, never inside the call, and is
// cancelled when the last pointer to it goes, as when the routine is stopped.
//
//   const auto request = WebRequest::Get(url, 5);
//   co_await request;
//   if (!request->Response().Failed()) Use(request->Response().body);
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_transport.h"
#include "platform/scene/routine.h"

namespace platform {

class WebRequest final : public AsyncOperation {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    // A time-out is in seconds; 0 waits for as long as data keeps coming.
    static std::shared_ptr<WebRequest> Get(std::string url, float timeout = 0);
    static std::shared_ptr<WebRequest> Post(std::string url, const Form& form, float timeout = 0);
    static std::shared_ptr<WebRequest> Send(const HttpRequest& request);

    explicit WebRequest(std::unique_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    bool IsDone() const override { return transfer_ == nullptr; }
    float Progress() const override;
    std::size_t ReceivedBytes() const;

    // Empty until the request is done.
    const HttpResponse& Response() const { return response_; }

    // Ends the request at once, as a network error.
    void Abort();

private:
    friend class Network;

    void Poll();
    void Finish(HttpResponse response);

    std::unique_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
};

}  // namespace platform
