// The first manager to start: it sets the log switch, writes the device report and creates the on-screen tools.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class AssistDebugMgr final : public BaseComponentMgr<AssistDebugMgr> {
public:
    void Init() override;

    void EnableDebugLog();
    void PrintDeviceInfo();
    // Each creates its tool when `AppConst` asks for it.
    void SetAssistConsole();
    void SetAssistAppProfiler();
    void AssistSetting();
};

}  // namespace banyox
