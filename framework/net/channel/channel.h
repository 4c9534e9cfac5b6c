// The holder of the current SDK channel. Callers keep no channel of their own: `Channel::Current().toast(text)`.
#pragma once

#include <memory>

#include "framework/core/launch/app_info.h"
#include "framework/net/channel/base_channel.h"

namespace banyox {

class Channel {
public:
    // Creates the "[Channel]" object and the Android channel, or the stub where there is no Java side, then settles
    // the build's channel type from the channel's debug flag.
    static void Init();
    // The same with a channel of the caller's choice.
    static void Init(std::unique_ptr<BaseChannel> channel);
    static void Dispose();

    // Throws before Init and after Dispose.
    static BaseChannel& Current();
    static bool HasCurrent();
    static int GetChannelId() { return static_cast<int>(CurrType); }

    static inline ChannelType CurrType = ChannelType::LocalDebug;
    static inline Handle<SceneObject> ChannelRoot;
};

}  // namespace banyox
