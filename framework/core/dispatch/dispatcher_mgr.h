// Empties the dispatchers at quit and restart, so that no listener of a disposed module survives.
#pragma once

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class DispatcherMgr final : public BaseMgr<DispatcherMgr> {
public:
    // All but the preference-change, generic and owned dispatchers.
    void ClearAllDispatcher();
    void Dispose() override;
};

}  // namespace banyox
