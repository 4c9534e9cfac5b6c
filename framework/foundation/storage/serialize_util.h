// The framework's front to JSON text, and copies made through it. Records need a field list (see json_fields.h); a
// DateTime is written as "yyyy/MM/dd hh:mm:ss". These templates cost compile time: use them in .cpp files.
#pragma once

#include "platform/base/json_fields.h"
#include "platform/base/prelude.h"

namespace banyox {

namespace SerializeUtil {

inline constexpr int kIndent = 2;

template <class T>
std::string ToJson(const T& obj) {
    return platform::ToJson(obj).Dump();
}

template <class T>
std::string ToJsonIndented(const T& obj) {
    return platform::ToJson(obj).Dump(kIndent);
}

// Without a type, the tree itself. Throws when the text is malformed or does not fit.
template <class T = Json>
T ToObject(std::string_view json) {
    return platform::FromJson<T>(Json::Parse(json));
}

}  // namespace SerializeUtil

namespace MapperUtil {

// A new T1 whose fields come from the model's fields of the same name; the others keep their initial values.
template <class T1, class T2>
T1 MappingObject(const T2& model) {
    return platform::FromJson<T1>(platform::ToJson(model));
}

}  // namespace MapperUtil

namespace ObjectUtil {

// Shares nothing with the original, not even what that holds by shared_ptr.
template <class T>
T DeepCopy(const T& obj) {
    return MapperUtil::MappingObject<T>(obj);
}

template <class T>
std::weak_ptr<T> GetWeakReference(const std::shared_ptr<T>& obj) {
    return obj;
}
template <std::derived_from<Object> T>
Handle<T> GetWeakReference(T& obj) {
    return obj;
}

}  // namespace ObjectUtil

}  // namespace banyox
