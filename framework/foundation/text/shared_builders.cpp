/*
 * Keeps the shared builders as function statics, made on first use, with separate ones for
 * formatting and appending so that formatting leaves appended text alone.
 */
#include "framework/foundation/text/shared_builders.h"

namespace banyox {
namespace {

constexpr std::size_t kShortCapacity = 50;
constexpr std::size_t kSharedCapacity = 1024;

struct SharedBuilder {
    StringBuilder builder{kSharedCapacity};
    // Initialized from builder, whose first block it views, so the two members must keep this
    // order.
    std::string_view str = builder.Storage();
};

SharedBuilder& ForFormatting() {
    static SharedBuilder shared;
    return shared;
}

SharedBuilder& ForAppending() {
    static SharedBuilder shared;
    return shared;
}

}  // namespace

StringBuilder& StrExt::Builder() {
    // With both capacities equal it never grows, and text past 50 characters throws.
    static StringBuilder builder(kShortCapacity, kShortCapacity);
    return builder;
}

StringBuilder& StringBuilderUtil::Builder() { return ForFormatting().builder; }
std::string_view StringBuilderUtil::Str() { return ForFormatting().str; }
void StringBuilderUtil::GarbageFreeClear() { StringBuilderExtensions::GarbageFreeClear(Builder()); }
void StringBuilderUtil::Clear() { Builder().Clear(); }

StringBuilder& StringGCUtil::Builder() { return ForAppending().builder; }
std::string_view StringGCUtil::GetString() { return ForAppending().str; }
void StringGCUtil::GarbageFreeClear() { StringBuilderExtensions::GarbageFreeClear(Builder()); }
void StringGCUtil::Clear() { Builder().Clear(); }

}  // namespace banyox
