// Ownership and error reporting for the files of this folder that call OpenSSL.
#pragma once

#include <memory>
#include <string_view>

namespace banyox {

template <auto Free>
struct OpenSslDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <typename T, auto Free>
using OpenSslPtr = std::unique_ptr<T, OpenSslDeleter<Free>>;

// Throws with OpenSSL's reason, leaving its error queue empty for the TLS code on the same thread.
void CheckOpenSsl(bool succeeded, std::string_view operation);

}  // namespace banyox
