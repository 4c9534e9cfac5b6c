/*
 * Runs the diagnostics part of the start-up: `Init` does the base set-up, sets the log switch,
 * logs one report on the device and then adds the on-screen tools. The switch is set first because
 * the report and both tools write through `LogUtil`. Each tool is a component on its own scene
 * object, created with this manager's owner as parent.
 */
#include "framework/foundation/diagnostics/assist_debug_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/core/app/device_const.h"
#include "framework/core/log/log_util.h"
#include "framework/foundation/diagnostics/assist_app_console.h"
#include "framework/foundation/storage/serialize_util.h"
#include "framework/net/net_const.h"
#include "framework/resources/components/transform_extend.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"

namespace banyox {

void AssistDebugMgr::Init() {
    BaseComponentMgr::Init();
    EnableDebugLog();
    PrintDeviceInfo();
    AssistSetting();
}

void AssistDebugMgr::AssistSetting() {
    SetAssistConsole();
    SetAssistAppProfiler();
}

void AssistDebugMgr::SetAssistConsole() {
    if (!AppConst::IsDebugMode || !AppConst::IsEnableAssistAppConsole) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
    SceneObject::Create("AssistConsole", &Owner()).AddComponent<AssistAppConsole>();
}

void AssistDebugMgr::SetAssistAppProfiler() {
    // Needs one flag more than the console: with `IsEnableGUI` off, the profiler is left out even
    // when its own flag is set.
    if (!AppConst::IsDebugMode || !AppConst::IsEnableGUI || !AppConst::IsEnableAssistAppProfiler) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
    SceneObject& overlay = SceneObject::Create("AssistAppProfiler", &Owner());
    // The layer is set before the component is added, so the object is already on the UI layer
    // when the component is created.
    overlay.SetLayer(LayerMaskConst::UI);
    overlay.AddComponent<AssistAppProfiler>();
}

void AssistDebugMgr::EnableDebugLog() { LogUtil::EnableLog(AppConst::IsEnabledDebugLog, &SerializeUtil::ToJson<Json>); }

void AssistDebugMgr::PrintDeviceInfo() {
    using platform::Device, platform::Screen;
    // Read once, so the level and the status in the report belong to the same reading.
    const platform::Battery battery = Device::ReadBattery();
    // Gathered in one string and logged once, so lines from other threads cannot land in the
    // middle of the report.
    std::string report = "[AssistDebugMgr]DeviceInfo\n";
    report += Format("CPU硬件:{0}\n", Device::ProcessorType());
    report += Format("CPU核心数量:{0}\n", Device::ProcessorCount());
    report += Format("CPU频率:{0}MHz\n", Device::ProcessorFrequencyMHz());
    report += Format("GPU硬件:{0}\n", DeviceConst::GraphicsDeviceName());
    report += Format("GPU渲染模式:{0}\n", DeviceConst::GraphicsDeviceType());
    report += Format("系统内存:{0}MB\n", Device::SystemMemoryMB());
    report += Format("屏幕分辨率:{0}x{1}\n", Screen::Width(), Screen::Height());
    report += Format("是否是小端字节序:{0}\n", NetConst::IsLittleEndian);
    report += Format("电池电量:{0}\n", battery.level);
    report += Format("电池状态:{0}", battery.status);
    LogUtil::Log(report);
}

}  // namespace banyox
