/*
 * Turns a failed OpenSSL call into an exception carrying the oldest queued reason, and empties the
 * queue before throwing.
 */
#include "framework/foundation/crypto/openssl_support.h"

#include <openssl/err.h>

#include "platform/base/prelude.h"

namespace banyox {

void CheckOpenSsl(bool succeeded, std::string_view operation) {
    if (succeeded) return;
    const char* reason = ERR_reason_error_string(ERR_peek_error());
    ERR_clear_error();
    throw Error(Format("{0} failed: {1}", operation, reason ? reason : "no reason given"));
}

}  // namespace banyox
