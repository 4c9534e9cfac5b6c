/*
 * Sends GET and POST requests and downloads pictures, each in a routine that waits without
 * blocking the caller. The response callback gets a failure flag with the response, while the
 * picture callback gets null on failure. Pictures can be kept in a cache by URL.
 */
#include "framework/net/http/http_mgr.h"

#include "framework/core/log/log_util.h"
#include "platform/net/web_request.h"
#include "platform/render/texture.h"

namespace banyox {

using platform::Texture;
using platform::WebRequest;

namespace {

// True means failure and becomes the callback's first argument. A 404 gives true, and so does a
// 200 whose body is exactly "error".
bool ReportIfError(const std::string& webUrl, const HttpResponse& response) {
    if (response.code != platform::kHttpOk) {
        LogUtil::LogErrorFormat("[HttpMgr]{0} Error: {1} Code: {2} Text: {3}", webUrl, response.error, response.code,
                                response.body);
        return true;
    }
    if (response.body == "error") {
        LogUtil::LogError("[HttpMgr]请求失败");
        return true;
    }
    return false;
}

// Null, after an error line, unless the response is a picture.
std::shared_ptr<Texture> PictureOf(const std::string& webUrl, const HttpResponse& response) {
    try {
        // Thrown so that a failed request ends in the same log line and null as an Error from
        // Decode.
        if (response.Failed()) throw Error(response.error);
        return Texture::Decode(response.body);
    } catch (const Error& failure) {
        LogUtil::LogErrorFormat("[HttpMgr]{0} {1}", webUrl, failure.what());
        return nullptr;
    }
}

}  // namespace

void HttpMgr::Send(std::string webUrl, OnResponse callBack, int timeout, bool isPost, const Json& dic) {
    // Without a callback nothing is sent at all, not even a POST.
    if (!callBack) return;
    if (!isPost) return GetUrl(std::move(webUrl), std::move(callBack), timeout);
    PostUrl(std::move(webUrl), std::move(callBack), timeout, dic.IsNull() ? "" : dic.Dump());
}

void HttpMgr::GetUrl(std::string webUrl, OnResponse callBack, int timeout) {
    auto request = WebRequest::Get(webUrl, static_cast<float>(timeout));
    // The URL may be moved only now, after the request was built from it.
    StartRoutine(AwaitResponse(std::move(webUrl), std::move(request), std::move(callBack)));
}

void HttpMgr::PostUrl(std::string webUrl, OnResponse callBack, int timeout, std::string json) {
    auto request = WebRequest::Post(webUrl, {{"", std::move(json)}}, static_cast<float>(timeout));
    StartRoutine(AwaitResponse(std::move(webUrl), std::move(request), std::move(callBack)));
}

// Parameters are taken by value so that they live in the routine's frame across the wait.
Routine HttpMgr::AwaitResponse(std::string webUrl, std::shared_ptr<WebRequest> request, OnResponse callBack) {
    co_await request;
    callBack(ReportIfError(webUrl, request->Response()), request->Response());
}

void HttpMgr::DownTexture(std::string webUrl, OnTexture callback, bool isCache) {
    // A hit calls back before DownTexture returns, even with isCache false; a miss calls back
    // later.
    if (const auto* cached = textureCaches_.Find(webUrl)) return callback(*cached);
    StartRoutine(AwaitTexture(std::move(webUrl), std::move(callback), isCache));
}

Routine HttpMgr::AwaitTexture(std::string webUrl, OnTexture callback, bool isCache) {
    const auto request = WebRequest::Get(webUrl, DefaultTimeout);
    co_await request;
    const std::shared_ptr<Texture> picture = PictureOf(webUrl, request->Response());
    callback(picture);
    // If two downloads of one URL overlap, the picture stored first stays.
    if (picture && isCache && !textureCaches_.contains(webUrl)) textureCaches_[webUrl] = picture;
}

}  // namespace banyox
