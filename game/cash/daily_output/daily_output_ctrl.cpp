#include "game/cash/daily_output/daily_output_ctrl.h"

#include <algorithm>

#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/cash/daily_output/daily_output_global.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {

const DailyRewardsVO& DailyOutPutModel::TodayRewardsVO() const {
    if (!todayRewardsVO_) throw Error("Today's rewards are not chosen until the game starts");
    return *todayRewardsVO_;
}

void DailyOutPutModel::InitNewDaysDailyRewards() {
    const DailyRewardsVOModel& table = DailyRewardsVOModel::Instance();
    const int day = std::min(CommonGlobal::Instance().GetDayPassedSinceFirstLogin(), table.GetCount());
    todayRewardsVO_ = table.RequireVO(std::max(day, 1));
}

void DailyOutputCtrl::OnInit() { model = GetModel<DailyOutPutModel>(); }

void DailyOutputCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, Bind(this, &DailyOutputCtrl::GameStartEvent));
    Listen(ctrlDispatcher, CtrlMsg::DisposeDailyPerferences, Bind(this, &DailyOutputCtrl::ResetDailyOutPutValue));
}

void DailyOutputCtrl::GameStartEvent() {
    model->InitNewDaysDailyRewards();
    DailyOutputGlobal::Instance().Init();
}

void DailyOutputCtrl::ResetDailyOutPutValue() {
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetTurntableTodayDiamondOutPut(0);
    prefs.SetTurntableTodayMoneyOutPut(0);
    prefs.SetLevelTodayDiamondOutPut(0);
    prefs.SetAdButtonTodayDiamondOutPut(0);
    prefs.SetAdButtonWatchCounts(0);
    prefs.SetKeysChestTodayDiamondOutPut(0);
    prefs.SetKeysChestTodayMoneyOutPut(0);
    prefs.SetExtraLifeNoThanksTimes(0);
}

}  // namespace tarvok
