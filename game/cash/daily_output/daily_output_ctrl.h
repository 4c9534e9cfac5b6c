// Today's row of the "DailyRewards" table, and the controller that chooses it when the game starts and zeroes the
// day's counters when the server's login day changes.
#pragma once

#include "framework/core/module/base_ctrl.h"
#include "framework/core/module/base_model.h"
#include "game/config/tables/reward_tables.h"

namespace tarvok {

class DailyOutPutModel final : public BaseModel {
public:
    // Throws before the game has started. A new day within the same run keeps the row.
    const DailyRewardsVO& TodayRewardsVO() const;
    void InitNewDaysDailyRewards();

private:
    std::shared_ptr<const DailyRewardsVO> todayRewardsVO_;
};

class DailyOutputCtrl final : public BaseCtrl {
private:
    void OnInit() override;
    void AddListener() override;

    void GameStartEvent();
    void ResetDailyOutPutValue();

    Handle<DailyOutPutModel> model;
};

}  // namespace tarvok
