/*
 * Keeps Java objects and message receivers by name. The objects are looked up directly, while
 * messages go through the engine's queue.
 */
#include "platform/device/java_bridge.h"

#include "platform/scene/engine.h"

namespace platform {
namespace {

std::string QualifiedName(std::string_view className, std::string_view field) {
    return Format("{0}.{1}", className, field);
}

}  // namespace

JavaBridge& JavaBridge::Instance() { return Service<JavaBridge>(); }

Handle<JavaObject> JavaBridge::StaticObject(std::string_view className, std::string_view field) const {
    const Handle<JavaObject>* object = staticObjects_.Find(QualifiedName(className, field));
    return object ? *object : nullptr;
}

void JavaBridge::SetReceiver(std::string_view objectName, Receiver receiver) {
    receivers_[objectName] = std::move(receiver);
}

void JavaBridge::SetStaticObject(std::string_view className, std::string_view field, Handle<JavaObject> object) {
    staticObjects_[QualifiedName(className, field)] = object;
}

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    // The texts are moved into the task because it outlives this call. The receiver is looked up
    // on delivery, so one set after sending can still get the message.
    Engine::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        if (const Receiver* found = Instance().receivers_.Find(objectName)) {
            // Copied, because the receiver may replace its own entry while it runs.
            const Receiver receiver = *found;
            receiver(method, text);
        }
    });
}

}  // namespace platform
