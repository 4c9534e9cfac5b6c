#include "game/config/tables/task_table.h"

#include "framework/core/module/module_mgr.h"
#include "game/app/info/info_model.h"

namespace tarvok {

InfoModel& TaskVO::GetInfoModel() const {
    if (!mInfoModel) mInfoModel = GetModel<InfoModel>();
    return *mInfoModel;
}

}  // namespace tarvok
