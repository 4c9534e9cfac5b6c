/*
 * Compiles the JSON readers for the 23 row types and registers the 23 matching table models with
 * ConfigMgr. The two lists name the same tables, so a new table needs its header, a reader line
 * and an entry in the registration. Readers are fixed when the program is built, while
 * registration happens when AutoRegisterConfig() is called.
 */
#include "game/config/config_mgr_register.h"

#include "game/config/tables/cash_tables.h"
#include "game/config/tables/common_tables.h"
#include "game/config/tables/level_tables.h"
#include "game/config/tables/reward_tables.h"
#include "game/config/tables/social_tables.h"
#include "game/config/tables/task_table.h"
#include "platform/base/json_fields.h"

// The rows' readers are compiled here, once, instead of in every file that looks a row up.
template void platform::ReadJson(const platform::Json&, tarvok::adVO&);
// An explicit instantiation has to stand in a namespace that encloses the template's own. These
// lines therefore sit at global scope, before tarvok opens, and spell out both namespaces.
template void platform::ReadJson(const platform::Json&, tarvok::AppCommonVO&);
template void platform::ReadJson(const platform::Json&, tarvok::BackgroundVO&);
template void platform::ReadJson(const platform::Json&, tarvok::CheckInVO&);
template void platform::ReadJson(const platform::Json&, tarvok::CommonVO&);
template void platform::ReadJson(const platform::Json&, tarvok::DailyRewardsVO&);
template void platform::ReadJson(const platform::Json&, tarvok::GPCardTaskVO&);
template void platform::ReadJson(const platform::Json&, tarvok::GPCardVO&);
template void platform::ReadJson(const platform::Json&, tarvok::knifeSkinVO&);
template void platform::ReadJson(const platform::Json&, tarvok::KnifeVO&);
template void platform::ReadJson(const platform::Json&, tarvok::LanguageVO&);
template void platform::ReadJson(const platform::Json&, tarvok::LevelVO&);
template void platform::ReadJson(const platform::Json&, tarvok::NinthBoxVO&);
template void platform::ReadJson(const platform::Json&, tarvok::PayPalActivityVO&);
template void platform::ReadJson(const platform::Json&, tarvok::PayPalMissionVO&);
template void platform::ReadJson(const platform::Json&, tarvok::RedeemVO&);
template void platform::ReadJson(const platform::Json&, tarvok::rewardsMaxVO&);
template void platform::ReadJson(const platform::Json&, tarvok::ShareConfigVO&);
template void platform::ReadJson(const platform::Json&, tarvok::SingleMotionVO&);
template void platform::ReadJson(const platform::Json&, tarvok::SpinBoardVO&);
template void platform::ReadJson(const platform::Json&, tarvok::StageVO&);
template void platform::ReadJson(const platform::Json&, tarvok::TaskVO&);
template void platform::ReadJson(const platform::Json&, tarvok::WinTimesVO&);

namespace tarvok {
namespace {

// The fold over the comma runs from left to right, so the order of the template arguments is the
// order of registration. Each model goes in under its row's kTable name: RedeemVOModel as
// "Redeem".
template <class... Models>
void Register() {
    (ConfigMgr::Instance().AddConfigVOModel(Models::Instance().VOName(), Models::Instance()), ...);
}

}  // namespace

void ConfigMgrRegister::AutoRegisterConfig() {
    // Common and AppCommon fill their static fields from their own rows alone, so that step does
    // not depend on where they stand in this list.
    Register<adVOModel, AppCommonVOModel, BackgroundVOModel, CheckInVOModel, CommonVOModel, DailyRewardsVOModel,
             GPCardTaskVOModel, GPCardVOModel, knifeSkinVOModel, KnifeVOModel, LanguageVOModel, LevelVOModel,
             NinthBoxVOModel, PayPalActivityVOModel, PayPalMissionVOModel, RedeemVOModel, rewardsMaxVOModel,
             ShareConfigVOModel, SingleMotionVOModel, SpinBoardVOModel, StageVOModel, TaskVOModel, WinTimesVOModel>();
}

}  // namespace tarvok
