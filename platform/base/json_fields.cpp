/*
 * Holds the lenient conversions that ReadJson uses for the fields of a record. Each accepts a few
 * other kinds and leaves the rest to the strict accessors of Json, which throw.
 */
#include "platform/base/json_fields.h"

#include "platform/base/text.h"

namespace platform::detail {

const Json* FindField(const Json& object, std::string_view name) {
    if (const Json* exact = object.Find(name)) return exact;
    // Reached only without an exact match; the first name that fits is taken.
    for (const auto& [key, member] : object.AsObject()) {
        if (EqualsIgnoringCase(key, name)) return &member;
    }
    return nullptr;
}

bool ReadBool(const Json& json) {
    if (json.IsInt()) return json.AsInt64() != 0;
    if (json.IsText() && EqualsIgnoringCase(json.AsText(), "true")) return true;
    if (json.IsText() && EqualsIgnoringCase(json.AsText(), "false")) return false;
    return json.AsBool();
}

int64_t ReadWhole(const Json& json) {
    const std::optional<int64_t> parsed = json.IsText() ? ParseNumber<int64_t>(json.AsText()) : std::nullopt;
    // Text that does not parse goes on to AsInt64, which throws the misfit.
    return parsed ? *parsed : json.AsInt64();
}

double ReadNumber(const Json& json) {
    const std::optional<double> parsed = json.IsText() ? ParseNumber<double>(json.AsText()) : std::nullopt;
    return parsed ? *parsed : json.AsDouble();
}

std::string ReadText(const Json& json) {
    if (json.IsNull()) return {};
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsText();
}

void RethrowInField(std::string_view name, const JsonError& error) {
    // Each enclosing field adds its name in front, giving a path such as "outer: inner: Expected
    // ...".
    throw JsonError(Format("{0}: {1}", name, error.what()));
}

}  // namespace platform::detail
