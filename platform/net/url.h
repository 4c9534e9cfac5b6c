// Web addresses taken apart, and text made safe to put into one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case; an IPv6 address comes without its brackets
    std::string port;    // empty when the address names none
    std::string target;  // path and query; at least "/"

    // Nothing when the text is not an absolute address with a host.
    static std::optional<Url> Parse(const std::string& text);

    // The host and port as a Host header writes them.
    std::string Authority() const;
    bool IsLoopback() const;
};

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace platform
