// A JSON tree. Objects keep their members in order. To read and write records, see json_fields.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/error.h"

namespace platform {

// Malformed text, or a value of another kind than was asked for.
class JsonError : public Error {
public:
    using Error::Error;
};

//   Json answer = Json::Object{{"type", "S2C_info"}, {"data", Json::Array{1, 2.5, "three"}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(Flag{value}) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : Json(Whole{static_cast<int64_t>(value)}) {}
    Json(float value);  // Kept as its shortest decimal form: 0.05f is written 0.05.
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Throws on malformed text and on nesting deeper than `kMaxDepth`.
    static Json Parse(std::string_view text);
    // Compact unless `indent` is positive. Invalid UTF-8 is replaced; a number that is not finite becomes null.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return value_.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    // Each throws on another kind. A whole number may be written 3 or 3.0, and must fit.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // Null when the member is absent or this is no object.
    const Json* Find(std::string_view name) const;
    // The member, or a null value when `Find` gives none.
    const Json& Get(std::string_view name) const;
    // Adds the member when it is absent; a null value becomes an object first.
    Json& operator[](std::string_view name);
    const Json& operator[](std::string_view name) const { return Get(name); }
    bool Erase(std::string_view name);
    // Appends; a null value becomes an array first.
    void Push(Json item);
    // Items or members; 0 for anything else.
    size_t Size() const;

    [[noreturn]] void ThrowMisfit(std::string_view wanted) const;
    bool operator==(const Json& other) const;

private:
    struct Flag {
        bool value;
    };
    struct Whole {
        int64_t value;
    };
    explicit Json(Flag flag);
    explicit Json(Whole whole);

    template <class T>
    const T& Exactly(std::string_view wanted) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace platform
