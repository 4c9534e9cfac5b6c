// Facts about the device, and the load limits that follow from them.
#pragma once

#include <string>
#include <thread>

namespace banyox {

struct DeviceConst {
    // The thread that asked first; the launcher sees to it that this is the main one.
    static std::thread::id EngineMainThread();
    static bool IsRunInMainThread() { return std::this_thread::get_id() == EngineMainThread(); }

    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceType();
    static std::string DeviceIdentifier();
    static std::string DeviceModel();
    static bool IsSupportsInstancing();
    static bool IsSupportOpenGLES3();
    static bool IsSupportOpenGLES2();

    static bool IsCanNetAvailable();
    static bool IsCarrierDataNetwork();
    static bool IsLocalAreaNetwork();
};

struct AppUtil {
    static int GetProcessorCount();
    static int GetMaxLoadCount() { return GetProcessorCount() + 1; }
    // How many loads the preload pipeline runs at once.
    static int GetPreMaxLoadCount() { return 5; }
    static void Vibrate();
};

}  // namespace banyox
