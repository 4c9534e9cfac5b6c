// Keeps what identifies or authorises a player out of the log.
#pragma once

#include <string>
#include <string_view>

namespace banyox {

// What stands in the log for a secret.
inline constexpr const char* kMaskedSecret = "***";

// The JSON text with the values of "firebase_token", "purchaseToken", "uid", "aid" and "umid" masked, at any depth.
// The text may be malformed or cut short.
std::string MaskSecrets(std::string_view json);

}  // namespace banyox
