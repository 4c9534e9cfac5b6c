#include "game/cash/gp_card/gp_card_task_model.h"

#include "game/app/common/common_global.h"
#include "game/config/tables/cash_tables.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

}  // namespace

int GPCardTaskModel::GPTaskID() const {
    const int id = Prefs().GpcardTaskID();
    return id == 0 ? 1 : id;
}

int GPCardTaskModel::GPTaskBaseLevel() const {
    if (Prefs().GpcardBaseLevel() == 0) Prefs().SetGpcardBaseLevel(LevelDataCtrl::Instance().CurrentLevelID());
    return Prefs().GpcardBaseLevel();
}

void GPCardTaskModel::SetGPTaskID(int value) { Prefs().SetGpcardTaskID(value); }
void GPCardTaskModel::SetGPTaskBaseLevel(int value) { Prefs().SetGpcardBaseLevel(value); }
int GPCardTaskModel::CurrentProgressIndex() const { return Prefs().GpcardTaskIndex(); }
void GPCardTaskModel::SetCurrentProgressIndex(int value) { Prefs().SetGpcardTaskIndex(value); }
int GPCardTaskModel::CDTimeStamp() const { return Prefs().GpcardTaskTimeStamp(); }
void GPCardTaskModel::SetCDTimeStamp(int value) { Prefs().SetGpcardTaskTimeStamp(value); }

bool GPCardTaskModel::CanShowGPTask() const {
    return CommonGlobal::Instance().GiftSwitch() && GPCardTaskVOModel::Instance().GetCount() >= GPTaskID();
}

const GPCardTaskVO& GPCardTaskModel::CurrentGPCardTaskConfig() const {
    return *GPCardTaskVOModel::Instance().RequireVO(GPTaskID());
}

int GPCardTaskModel::levelGap() const { return CurrentGPCardTaskConfig().levelArray.at(CurrentProgressIndex()); }
bool GPCardTaskModel::hasReachCondition() const { return LevelDataCtrl::Instance().CurrentLevelID() >= needLevel(); }

}  // namespace tarvok
