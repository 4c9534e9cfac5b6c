/*
 * Builds requests, starts them through Network and holds each answer. Owning a transfer is what
 * marks a request as under way: Poll and Abort both end in Finish, which stores the response and
 * lets the transfer go.
 */
#include "platform/net/web_request.h"

#include <algorithm>

#include "platform/net/network.h"
#include "platform/net/url.h"

namespace platform {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeout) {
    return Send({.url = std::move(url), .timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Form& form, float timeout) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The pairs a: "1 2" and b: "x" become "a=1%202&b=x".
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return Send({.url = std::move(url), .form = std::move(body), .timeout = timeout});
}

std::shared_ptr<WebRequest> WebRequest::Send(const HttpRequest& request) { return Network::Instance().Start(request); }

float WebRequest::Progress() const {
    if (IsDone()) return 1;
    const std::size_t expected = transfer_->ExpectedBytes();
    // 50 of 200 bytes give 0.25. An unknown size reads as 0 until the request is done.
    return expected == 0 ? 0 : std::min(static_cast<float>(ReceivedBytes()) / static_cast<float>(expected), 1.f);
}

std::size_t WebRequest::ReceivedBytes() const { return IsDone() ? response_.body.size() : transfer_->ReceivedBytes(); }

void WebRequest::Abort() {
    // An answer that has already come is kept.
    if (!IsDone()) Finish({.error = "Request aborted"});
}

void WebRequest::Poll() {
    if (IsDone()) return;
    if (std::optional<HttpResponse> response = transfer_->Poll()) Finish(std::move(*response));
}

void WebRequest::Finish(HttpResponse response) {
    response_ = std::move(response);
    // Makes IsDone true and, after an abort, cancels the transfer.
    transfer_.reset();
}

}  // namespace platform
