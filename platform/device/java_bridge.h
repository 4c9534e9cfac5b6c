// The bridge to the Java side of an Android application: methods are called by name, and answers come back as one text
// message each, addressed to a scene object by its name. On a desktop a stand-in takes the Java side's place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"

namespace platform {

// void or null, boolean, int, long, double, String.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;

class JavaObject : public Object {
public:
    // Throws when the object has no such method or the arguments do not fit it.
    virtual JavaValue Call(std::string_view method, std::span<const JavaValue> args) = 0;
};

class JavaBridge final : public Object {
public:
    using Receiver = Callback<const std::string& /*method*/, const std::string& /*text*/>;

    // The class that hosts the game, and its static field that holds the running activity.
    static constexpr const char* kPlayerClass = "com.ostrelle.tarvok.Player";
    static constexpr const char* kCurrentActivity = "currentActivity";

    static JavaBridge& Instance();

    // The game's side. The object is empty where no Java side has offered one.
    Handle<JavaObject> StaticObject(std::string_view className, std::string_view field) const;
    void SetReceiver(std::string_view objectName, Receiver receiver);

    // The Java side.
    void SetStaticObject(std::string_view className, std::string_view field, Handle<JavaObject> object);
    // Any thread. Delivered at the start of the next frame; dropped when nothing receives under that name then.
    static void SendMessage(std::string objectName, std::string method, std::string text);

private:
    OrderedMap<std::string, Handle<JavaObject>> staticObjects_;
    OrderedMap<std::string, Receiver> receivers_;
};

}  // namespace platform
