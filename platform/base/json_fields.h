// Reads and writes records as JSON from their one field list.
//
//   struct Prize { int id = 0; std::optional<std::string> name; };
//   BOOST_DESCRIBE_STRUCT(Prize, (), (id, name))         // In the record's namespace; (Base) names its bases.
//
// Writing gives every field, nulls too, a base's fields first. A trailing underscore is not part of the JSON name
// (`class_`). Reading matches by exact name, then ignoring case; it skips unknown members, leaves absent fields as they
// were and throws on a misfit, though a number, a boolean and a text convert to each other where nothing is lost.
// Null needs a `std::optional`, `std::shared_ptr` or `Json` field to be told apart; a plain text, list or map reads it
// as empty. A type with the members `Json ToJson() const` and `void ReadJson(const Json&)` converts itself.
//
// These templates cost compile time: use them in .cpp files.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>

#include "platform/base/format.h"
#include "platform/base/json.h"

namespace platform {

namespace detail {

template <class T>
concept ConvertsItself = requires(T& value, const Json& json) {
    value.ReadJson(json);
    value.ToJson();
};
template <class T>
concept Nullable = requires(T& value) {
    *value;
    value.reset();
};
template <class T>
concept MapLike = requires {
    typename T::mapped_type;
};
template <class T>
concept ListLike = requires(T& list) {
    list.emplace_back();
};

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

constexpr std::string_view JsonName(std::string_view field) {
    return field.ends_with('_') ? field.substr(0, field.size() - 1) : field;
}

const Json* FindField(const Json& object, std::string_view name);
bool ReadBool(const Json& json);
int64_t ReadWhole(const Json& json);
double ReadNumber(const Json& json);
std::string ReadText(const Json& json);
[[noreturn]] void RethrowInField(std::string_view name, const JsonError& error);

}  // namespace detail

// Calls `visit(name, field)` for each field of a described record, in order.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(detail::JsonName(Field::name), record.*Field::pointer), ...);
    }(detail::FieldsOf<std::remove_const_t<Record>>());
}

template <class T>
Json ToJson(const T& value);
template <class T>
void ReadJson(const Json& json, T& value);

namespace detail {

struct FieldWriter {
    Json::Object& members;
    template <class T>
    void operator()(std::string_view name, const T& field) const {
        members.emplace_back(name, platform::ToJson(field));
    }
};

struct FieldReader {
    const Json& object;
    template <class T>
    void operator()(std::string_view name, T& field) const {
        try {
            if (const Json* member = FindField(object, name)) platform::ReadJson(*member, field);
        } catch (const JsonError& error) {
            RethrowInField(name, error);
        }
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (detail::ConvertsItself<T>) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (detail::Nullable<T>) {
        return value ? platform::ToJson(*value) : Json();
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (detail::MapLike<T>) {
        Json::Object members;
        for (const auto& [key, item] : value) members.emplace_back(ToText(key), platform::ToJson(item));
        return members;
    } else if constexpr (detail::ListLike<T>) {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(platform::ToJson(item));
        return items;
    } else {
        Json::Object members;
        ForEachField(value, detail::FieldWriter{members});
        return members;
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    platform::ReadJson(json, value);
    return value;
}

template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (detail::ConvertsItself<T>) {
        value.ReadJson(json);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = detail::ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        const int64_t whole = detail::ReadWhole(json);
        if (!std::in_range<T>(whole)) json.ThrowMisfit("a number in range");
        value = static_cast<T>(whole);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(detail::ReadNumber(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = detail::ReadText(json);
    } else if constexpr (detail::Nullable<T>) {
        using Inner = std::remove_cvref_t<decltype(*value)>;
        if (json.IsNull()) {
            value.reset();
        } else if constexpr (std::is_same_v<T, std::optional<Inner>>) {
            value = FromJson<Inner>(json);
        } else {
            auto record = std::make_shared<Inner>();
            platform::ReadJson(json, *record);
            value = std::move(record);
        }
    } else if constexpr (detail::MapLike<T>) {
        value.clear();
        if (json.IsNull()) return;
        for (const auto& [key, item] : json.AsObject())
            platform::ReadJson(item, value[FromJson<typename T::key_type>(key)]);
    } else if constexpr (detail::ListLike<T>) {
        value.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item));
    } else {
        if (!json.IsObject()) json.ThrowMisfit("an object");
        ForEachField(value, detail::FieldReader{json});
    }
}

}  // namespace platform
