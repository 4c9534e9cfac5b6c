// Reports each fall of the coin balance as spent credits.
#pragma once

#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class StatisticCtrl final : public BaseCtrl {
public:
    // Throws unless the controller is initialised and not yet disposed.
    static StatisticCtrl& Instance() { return *instance_; }

private:
    void OnInit() override { instance_ = this; }
    void OnDispose() override { instance_ = nullptr; }
    void AddListener() override;
    void OnCoinChange(const ChangeValue<double>& change);

    static inline constinit Handle<StatisticCtrl> instance_;
};

}  // namespace tarvok
