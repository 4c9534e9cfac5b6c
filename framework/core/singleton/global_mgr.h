// The registry of all managers. It runs their phases in registration order; an exception from one ends the pass and
// reaches the caller.
#pragma once

#include <vector>

#include "framework/core/singleton/base_mgr.h"

namespace banyox {

class GlobalMgr final : public Singleton<GlobalMgr> {
public:
    // A manager that is already registered keeps its place.
    void AddMgr(IMgr& mgr);
    // Creates and registers each of them, in the order given.
    template <class... Managers>
    void AddMgrs() {
        (AddMgr(Managers::Instance()), ...);
    }

    void StartUp();
    // Also destroys the "[Manager]" group and empties the registry.
    void DisposeAllMgr();
    void Dispose() override;

private:
    void RunPhase(void (IMgr::*phase)());

    std::vector<Handle<Object>> allMgr;
};

}  // namespace banyox
