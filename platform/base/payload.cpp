/*
 * Reads a payload back as one kind of value and prints whatever it holds. The readers meet in
 * Exactly, which gives a reference into the variant or leaves through ThrowMisfit. ThrowMisfit
 * prints the held value with ToString, so the error shows what was there as well as what was asked
 * for.
 */
#include "platform/base/payload.h"

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {

template <class T>
const T& Payload::Exactly() const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    ThrowMisfit(typeid(T));
}

bool Payload::AsBool() const { return Exactly<bool>(); }
int64_t Payload::AsInt64() const { return Exactly<int64_t>(); }
// A double is not narrowed: it goes to Exactly and throws. Integers beyond 2^24 may be rounded.
float Payload::AsFloat() const { return IsInt() ? static_cast<float>(AsInt64()) : Exactly<float>(); }
const std::string& Payload::AsText() const { return Exactly<std::string>(); }
Vec3 Payload::AsVec3() const { return Exactly<Vec3>(); }

double Payload::AsDouble() const {
    if (IsInt()) return static_cast<double>(AsInt64());
    return IsFloat() ? AsFloat() : Exactly<double>();
}

std::string Payload::ToString() const {
    struct Printer {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool value) const { return ToText(value); }
        std::string operator()(int64_t value) const { return ToText(value); }
        std::string operator()(float value) const { return ToText(value); }
        std::string operator()(double value) const { return ToText(value); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(Vec3 v) const { return Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z); }
        std::string operator()(const SharedRecord& shared) const { return TypeName(*shared.type); }
        std::string operator()(const Handle<Object>& object) const {
            if (!object) return "";
            const Object& target = *object.Get();
            // Through a reference to a polymorphic object, typeid gives the class it really has,
            // not Object. The null check above must come first.
            return TypeName(typeid(target));
        }
    };
    return std::visit(Printer(), value_);
}

void Payload::ThrowMisfit(const std::type_info& wanted) const {
    throw CastError(Format("A payload of \"{0}\" is not a {1}", IsNone() ? "none" : ToString(), TypeName(wanted)));
}

}  // namespace platform
