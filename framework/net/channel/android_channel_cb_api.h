// The component on "[Channel]" that calls the SDK's Java methods and receives its answers. It logs each answer and
// queues it on ChannelDispatcher under its ChannelRawMsg id, so none runs inside the call that caused it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/prelude.h"
#include "platform/device/java_bridge.h"
#include "platform/scene/component.h"

namespace banyox {

class AndroidChannelCBApi final : public Component {
public:
    using Args = std::initializer_list<platform::JavaValue>;

    // Calls "<prefix>_<apiFunc>" on the activity. A failure of the Java call reaches the caller.
    void CallVoidApi(std::string_view apiFunc, Args args = {}) { Call(apiFunc, args); }
    // For text, int and bool. Java's null reads as an empty text.
    template <class T>
    T CallReturnApi(std::string_view apiFunc, Args args = {});

    // Takes one of the SDK's callbacks by its name, such as "onVideoAdRewarded".
    void Receive(const std::string& callback, const std::string& text);

private:
    void OnCreate() override;
    platform::JavaValue Call(std::string_view apiFunc, Args args);

    std::string apiPrefix_;
    Handle<platform::JavaObject> androidObject_;
};

}  // namespace banyox
