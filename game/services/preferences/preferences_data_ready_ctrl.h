// Decides, once a start, whether a new day has begun: by the device's calendar and by the server's day count. What
// needs the configuration tables is told only when the game has started.
#pragma once

#include <vector>

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class PreferencesDataReadyCtrl final : public BaseCtrl {
private:
    void AddListener() override;

    void PreferenceDataReady();
    void InspectionNewDay();
    void SendCtrlMsg();

    std::vector<MsgId> msgList_;  // Held back until the game starts.
};

}  // namespace tarvok
