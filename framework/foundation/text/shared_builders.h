// Formatting on builders that all callers share. Main thread only; a view returned here changes
// with the next call.
#pragma once

#include "framework/foundation/text/string_builder.h"
#include "platform/base/format.h"

namespace banyox {

namespace StrExt {

// Holds at most 50 characters.
StringBuilder& Builder();

// StringBuilderExtensions::ConcatFormat into a new text. Throws when that is longer than the builder.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    using namespace StringBuilderExtensions;
    return ConcatFormat(Empty(Builder()), format, args...).ToString();
}

}  // namespace StrExt

namespace StringBuilderUtil {

StringBuilder& Builder();
// The builder's first 1024 characters of storage.
std::string_view Str();
void GarbageFreeClear();
void Clear();
using StringBuilderExtensions::GetGarbageFreeString;

// The usual formatting, into the builder. Returns Str(): the text, then blanks.
template <typename... Args>
std::string_view Format(std::string_view format, const Args&... args) {
    GarbageFreeClear();
    Builder().Append(platform::Format(format, args...));
    return Str();
}

}  // namespace StringBuilderUtil

namespace StringGCUtil {

// Callers append to it directly.
StringBuilder& Builder();
// The builder's first 1024 characters of storage.
std::string_view GetString();
void GarbageFreeClear();
void Clear();

}  // namespace StringGCUtil

}  // namespace banyox
