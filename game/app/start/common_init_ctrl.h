// Initialises the feature-wide state holders once the player's preferences are known.
#pragma once

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class CommonInitCtrl final : public BaseCtrl {
private:
    void AddListener() override;

    void InitCommonTools();
};

}  // namespace tarvok
