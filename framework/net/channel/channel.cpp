/*
 * Owns the one current channel and sets the build's debug or release state from it. Init picks a
 * channel, attaches it to a fresh root object and copies its debug flag into the global settings;
 * Current then serves it to callers until Dispose.
 */
#include "framework/net/channel/channel.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/launch/launcher_const.h"
#include "framework/net/channel/android_channel.h"
#include "platform/base/immortal.h"
#include "platform/device/java_bridge.h"

namespace banyox {
namespace {

// How many circles drawn on the screen open the log viewer.
constexpr int kDebugLogViewerCircles = 10;
constexpr int kReleaseLogViewerCircles = 50;

std::unique_ptr<BaseChannel>& CurrentSlot() { return platform::Immortal<std::unique_ptr<BaseChannel>>(); }

bool HasJavaSide() {
    using platform::JavaBridge;
    // No live current activity means no SDK to call, hence the stub.
    return JavaBridge::Instance().StaticObject(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity).IsAlive();
}

}  // namespace

void Channel::Init() { Init(HasJavaSide() ? std::make_unique<AndroidChannel>() : std::make_unique<BaseChannel>()); }

void Channel::Init(std::unique_ptr<BaseChannel> channel) {
    // The old channel goes first, so a reference kept from an earlier Current() dangles after
    // this.
    Dispose();
    SceneObject& root = SceneObject::Create(AppObjConst::Channel);
    root.KeepAlive();
    AppObjConst::ChannelGo = root;
    ChannelRoot = root;
    CurrentSlot() = std::move(channel);
    // Comes after the slot is filled, as Current() would throw otherwise, and before debug(), so
    // `api` is set by then.
    Current().Init(root);

    const bool isDebug = Current().debug();
    CurrType = isDebug ? ChannelType::LocalDebug : ChannelType::NetRelease;
    LauncherConst::ShowLogViewerCount = isDebug ? kDebugLogViewerCircles : kReleaseLogViewerCircles;
    AppInfoConst::ChannelType = CurrType;
    AppConst::IsDebugVersion = isDebug;
}

void Channel::Dispose() { CurrentSlot().reset(); }

BaseChannel& Channel::Current() {
    if (!HasCurrent()) throw Error("There is no current channel");
    return *CurrentSlot();
}

bool Channel::HasCurrent() { return CurrentSlot() != nullptr; }

}  // namespace banyox
