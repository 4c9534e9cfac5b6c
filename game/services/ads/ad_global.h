// The "ad" table's chance in front of the interstitials that screens ask for, and the controller that switches it on.
#pragma once

#include "framework/core/module/base_ctrl.h"
#include "framework/core/singleton/singleton.h"

namespace tarvok {

class adVOModel;

// The rows of the "ad" table.
enum class AdInterstitialType { backHome = 1, getReward = 2, levelSwitch = 3 };

class AdGlobal final : public Singleton<AdGlobal> {
public:
    void Init();

    // A request that loses the draw, or whose row is missing, is answered with false inside the call.
    void ShowAdInterstitial(AdInterstitialType type, Callback<bool> callback = nullptr);

private:
    Handle<adVOModel> model_;
};

class AdCtrl final : public BaseCtrl {
private:
    void AddListener() override;
    void OnGameStart();
};

}  // namespace tarvok
