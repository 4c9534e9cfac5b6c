/*
 * Reads typed members out of a request's payload for the handlers. Each reader checks the type
 * before it converts and turns a mismatch into the same Refusal through RefuseMalformed, so a
 * handler can use the result without testing its type again.
 */
#include "sandbox/server/request.h"

#include <cmath>
#include <limits>

namespace sandbox {
namespace {

constexpr std::size_t kMaxListSize = 1000;

}  // namespace

int Request::Int(std::string_view name) const {
    const double number = Number(name);
    // Refuses 2.5, and NaN too, since it never equals itself. The range is symmetric, so
    // -2147483648 is refused though an int could hold it. Without this check the cast could be
    // undefined.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) RefuseMalformed();
    return static_cast<int>(number);
}

double Request::Number(std::string_view name) const {
    if (!data[name].IsNumber()) RefuseMalformed();
    return data[name].AsDouble();
}

const std::string& Request::Text(std::string_view name) const {
    if (!data[name].IsText()) RefuseMalformed();
    return data[name].AsText();
}

bool Request::Flag(std::string_view name) const {
    if (data[name].IsNull()) return false;
    if (!data[name].IsBool()) RefuseMalformed();
    return data[name].AsBool();
}

std::vector<std::string> Request::Texts(std::string_view name) const {
    const Json& list = data[name];
    if (list.IsNull()) return {};
    if (!list.IsArray() || list.Size() > kMaxListSize) RefuseMalformed();

    std::vector<std::string> texts;
    for (const Json& item : list.AsArray()) {
        if (!item.IsText()) RefuseMalformed();
        texts.push_back(item.AsText());
    }
    return texts;
}

void RefuseMalformed() { throw Refusal("BAD REQUEST"); }

std::string TextOrEmpty(const Json& record, std::string_view name) {
    return record[name].IsText() ? record[name].AsText() : std::string();
}

}  // namespace sandbox
