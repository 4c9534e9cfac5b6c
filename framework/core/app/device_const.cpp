/*
 * Answers questions about the device by asking the platform layer at each call, so the network
 * answers follow the present state. Only the main thread's id is kept.
 */
#include "framework/core/app/device_const.h"

#include "platform/device/device.h"
#include "platform/device/haptics.h"
#include "platform/render/graphics.h"

namespace banyox {

using platform::Device;
using platform::Graphics;
using platform::NetworkReachability;

std::thread::id DeviceConst::EngineMainThread() {
    // Set once, by whichever thread calls first, and fixed from then on. Were a worker to ask
    // first, IsRunInMainThread would be true on that worker and false on the real main thread.
    static const std::thread::id first = std::this_thread::get_id();
    return first;
}

std::string DeviceConst::GraphicsDeviceName() { return Graphics::Facts().name; }
std::string DeviceConst::GraphicsDeviceType() { return Graphics::Facts().type; }
std::string DeviceConst::DeviceIdentifier() { return Device::Identifier(); }
std::string DeviceConst::DeviceModel() { return Device::Model(); }
// The renderer batches instead.
bool DeviceConst::IsSupportsInstancing() { return false; }
// An exact match on the type's name, so at most one of these two is true: a device reporting
// "opengles3" does not count as supporting version 2.
bool DeviceConst::IsSupportOpenGLES3() { return GraphicsDeviceType() == "opengles3"; }
bool DeviceConst::IsSupportOpenGLES2() { return GraphicsDeviceType() == "opengles2"; }

bool DeviceConst::IsCanNetAvailable() { return Device::Reachability() != NetworkReachability::NotReachable; }
bool DeviceConst::IsCarrierDataNetwork() { return Device::Reachability() == NetworkReachability::CarrierDataNetwork; }
bool DeviceConst::IsLocalAreaNetwork() { return Device::Reachability() == NetworkReachability::LocalAreaNetwork; }

int AppUtil::GetProcessorCount() { return Device::ProcessorCount(); }
void AppUtil::Vibrate() { platform::Haptics::Buzz(); }

}  // namespace banyox
