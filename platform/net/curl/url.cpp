/*
 * Splits addresses with libcurl's URL parser and percent-encodes text for them. Parse copies each
 * piece into a string of its own, so nothing in a Url depends on the parser's handle.
 */
#include "platform/net/url.h"

#include <curl/curl.h>

#include <memory>

#include "platform/base/text.h"

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// A piece the address lacks, such as a port, comes back as an empty string. The text is copied
// before curl's buffer is freed.
std::string PieceOf(CURLU* url, CURLUPart piece) {
    char* raw = nullptr;
    if (curl_url_get(url, piece, &raw, 0) != CURLUE_OK) return {};
    return CurlText(raw, curl_free).get();
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url{.scheme = ToLower(PieceOf(parsed.get(), CURLUPART_SCHEME)),
            .host = ToLower(PieceOf(parsed.get(), CURLUPART_HOST)),
            .port = PieceOf(parsed.get(), CURLUPART_PORT),
            .target = PieceOf(parsed.get(), CURLUPART_PATH)};
    if (url.host.empty()) return std::nullopt;
    // "[::1]" is stored as "::1"; Authority puts the brackets back, giving "[::1]:8080" with port
    // 8080.
    if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
    if (const std::string query = PieceOf(parsed.get(), CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
    return url;
}

std::string Url::Authority() const {
    const std::string name = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return port.empty() ? name : name + ":" + port;
}

bool Url::IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }

std::string UrlEncode(std::string_view text) {
    // curl takes a length of 0 to mean that it should measure the text itself, and a view need not
    // end in a null character.
    if (text.empty()) return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

}  // namespace platform
