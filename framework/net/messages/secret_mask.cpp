/*
 * Replaces the values of the listed members in a JSON text by scanning it, not parsing it, so a
 * broken or truncated text still goes through. MaskSecrets tries each quote as the start of a
 * name, SecretValueAt finds the value behind it, and EndOfScalar tells how far that value reaches.
 */
#include "framework/net/messages/secret_mask.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace banyox {
namespace {

// The quotes belong to the names, so "uid" does not match inside a longer name such as "my_uid".
constexpr std::string_view kSecretMembers[] = {R"("firebase_token")", R"("purchaseToken")", R"("uid")", R"("aid")",
                                               R"("umid")"};
constexpr std::string_view kBlanks = " \t\r\n";

size_t SkipBlanks(std::string_view text, size_t at) {
    return std::min(text.find_first_not_of(kBlanks, at), text.size());
}

// Where the value begins when a secret member's name stands at `at`; otherwise npos.
size_t SecretValueAt(std::string_view text, size_t at) {
    for (const std::string_view name : kSecretMembers) {
        if (!platform::EqualsIgnoringCase(text.substr(at, name.size()), name)) continue;
        const size_t colon = SkipBlanks(text, at + name.size());
        // The colon tells a member's name from a text value that happens to read the same.
        if (text.substr(colon).starts_with(':')) return SkipBlanks(text, colon + 1);
    }
    return std::string_view::npos;
}

// The end of the text or number at `at`; `at` itself for any other value.
size_t EndOfScalar(std::string_view text, size_t at) {
    if (!text.substr(at).starts_with('"')) return std::min(text.find_first_not_of("-0123456789", at), text.size());
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        // Steps over the escaped character, so \" does not end the text.
        if (text[at] == '\\') ++at;
    }
    return std::min(at + 1, text.size());
}

}  // namespace

std::string MaskSecrets(std::string_view json) {
    std::string masked;
    size_t copied = 0;
    // In {"uid": 42} the quote at 1 gives begin 8 and end 10, and the result is {"uid": "***"}.
    // After a replacement the search resumes at `copied`, past the old value.
    for (size_t at = json.find('"'); at != std::string_view::npos; at = json.find('"', std::max(at + 1, copied))) {
        const size_t begin = SecretValueAt(json, at);
        if (begin == std::string_view::npos) continue;
        const size_t end = EndOfScalar(json, begin);
        if (end == begin) continue;
        masked += platform::Format("{0}\"{1}\"", json.substr(copied, begin - copied), kMaskedSecret);
        copied = end;
    }
    return masked.append(json.substr(copied));
}

}  // namespace banyox
