// The first manager to start: it sets the log switch and writes the device report.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class AssistDebugMgr final : public BaseComponentMgr<AssistDebugMgr> {
public:
    void Init() override;

    void EnableDebugLog();
    void PrintDeviceInfo();
};

}  // namespace banyox
