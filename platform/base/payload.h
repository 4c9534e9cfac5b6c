// The one untyped value: what messages carry and screens are opened with.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "platform/base/math.h"
#include "platform/base/object.h"

namespace platform {

// Reading the wrong kind throws a `CastError`; only a number may be read as a wider kind of number.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Payload(T value) : value_(value) {}
    template <class T>
    requires(!std::same_as<T, bool> && (std::is_integral_v<T> || std::is_enum_v<T>)) Payload(T value)
        : value_(static_cast<int64_t>(value)) {}
    Payload(float value) : value_(value) {}
    Payload(double value) : value_(value) {}
    Payload(const char* text) : value_(std::string(text)) {}
    Payload(std::string_view text) : value_(std::string(text)) {}
    Payload(std::string text) : value_(std::move(text)) {}
    Payload(Vec2 vector) : value_(Vec3(vector, 0)) {}
    Payload(Vec3 vector) : value_(vector) {}

    // A shared record, read back as exactly that type. A null pointer is none.
    template <class T>
    Payload(std::shared_ptr<T> record) {
        if (record) value_ = SharedRecord{std::const_pointer_cast<std::remove_const_t<T>>(record), &typeid(T)};
    }
    // An object that someone else owns, read back as any of its bases.
    template <std::derived_from<Object> T>
    Payload(T* object) {
        if (object) value_ = Handle<Object>(object);
    }
    template <class T>
    Payload(const Handle<T>& object) : Payload(object.Get()) {}

    // Moves a record into a new shared one: `Payload::Share(RewardInfo{...})`.
    template <class T>
    static Payload Share(T record) {
        return std::make_shared<T>(std::move(record));
    }

    bool IsNone() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInt() const { return Holds<int64_t>(); }
    bool IsFloat() const { return Holds<float>(); }
    bool IsDouble() const { return Holds<double>(); }
    bool IsText() const { return Holds<std::string>(); }
    bool IsVector() const { return Holds<Vec3>(); }

    bool AsBool() const;
    int AsInt() const { return static_cast<int>(AsInt64()); }
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    Vec2 AsVec2() const { return AsVec3(); }
    Vec3 AsVec3() const;
    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsInt64());
    }

    // The record or object, or null when this holds anything else.
    template <class T>
    T* TryAs() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (const auto* object = std::get_if<Handle<Object>>(&value_)) return dynamic_cast<T*>(object->Get());
        }
        return TryShared<T>().get();
    }
    template <class T>
    T& As() const {
        if (T* result = TryAs<T>()) return *result;
        ThrowMisfit(typeid(T));
    }
    template <class T>
    std::shared_ptr<T> TryShared() const {
        const auto* shared = std::get_if<SharedRecord>(&value_);
        return shared && *shared->type == typeid(T) ? std::static_pointer_cast<T>(shared->record) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> AsShared() const {
        if (auto result = TryShared<T>()) return result;
        ThrowMisfit(typeid(T));
    }

    // As the formatter would print it; empty for none, the type's name for a record or an object.
    std::string ToString() const;
    bool operator==(const Payload&) const = default;

private:
    struct SharedRecord {
        std::shared_ptr<void> record;
        const std::type_info* type;
        bool operator==(const SharedRecord&) const = default;
    };

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& Exactly() const;
    [[noreturn]] void ThrowMisfit(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, Vec3, SharedRecord, Handle<Object>> value_;
};

}  // namespace platform
