// Plain HTTP requests and picture downloads. Each runs as a routine and answers on a later frame.
#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton/base_mgr.h"
#include "platform/net/http_transport.h"

namespace platform {
class Texture;
class WebRequest;
}  // namespace platform

namespace banyox {

using platform::HttpResponse;

class HttpMgr final : public BaseComponentMgr<HttpMgr> {
public:
    // Anything but a 200 whose text is not "error" is an error, and has been logged.
    using OnResponse = Callback<bool /*isError*/, const HttpResponse&>;
    // Null on failure.
    using OnTexture = Callback<std::shared_ptr<platform::Texture>>;

    static constexpr int DefaultTimeout = 5;  // Seconds.

    // Without a callback nothing is sent. A POST carries `dic` as JSON text, or an empty text for null.
    void Send(std::string webUrl, OnResponse callBack, int timeout = DefaultTimeout, bool isPost = false,
              const Json& dic = {});
    void GetUrl(std::string webUrl, OnResponse callBack, int timeout);
    // Posts a form whose one field has no name.
    void PostUrl(std::string webUrl, OnResponse callBack, int timeout, std::string json);

    // A picture that is in the cache is handed over inside the call.
    void DownTexture(std::string webUrl, OnTexture callback, bool isCache = true);

private:
    Routine AwaitResponse(std::string webUrl, std::shared_ptr<platform::WebRequest> request, OnResponse callBack);
    Routine AwaitTexture(std::string webUrl, OnTexture callback, bool isCache);

    OrderedMap<std::string, std::shared_ptr<platform::Texture>> textureCaches_;
};

}  // namespace banyox
