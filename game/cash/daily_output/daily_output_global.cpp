#include "game/cash/daily_output/daily_output_global.h"

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "game/app/common/common_global.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }
CommonGlobal& Hub() { return CommonGlobal::Instance(); }

template <class Amount>
bool FitsUnderCap(Amount total, Amount cap, std::string_view source) {
    if (total <= cap) return true;
    LogUtil::LogFormat("Exceeded the daily {0} output value of the {1}",
                       std::is_integral_v<Amount> ? "diamonds" : "money", source);
    return false;
}

}  // namespace

void DailyOutputGlobal::Init() {
    model = dynamic_cast<DailyOutPutModel*>(ModuleMgr::Instance().GetModel(platform::TypeName<DailyOutPutModel>()));
}

const DailyRewardsVO& DailyOutputGlobal::Today() const { return model->TodayRewardsVO(); }

int DailyOutputGlobal::TurntableTodayDiamondOutPut() const { return Prefs().TurntableTodayDiamondOutPut(); }
float DailyOutputGlobal::TurntableTodayMoneyOutPut() const { return Prefs().TurntableTodayMoneyOutPut(); }
int DailyOutputGlobal::LevelTodayDiamondOutPut() const { return Prefs().LevelTodayDiamondOutPut(); }
int DailyOutputGlobal::AdButtonWatchCounts() const { return Prefs().AdButtonWatchCounts(); }
int DailyOutputGlobal::AdButtonTodayDiamondOutPut() const { return Prefs().AdButtonTodayDiamondOutPut(); }
int DailyOutputGlobal::KeysChestTodayDiamondOutPut() const { return Prefs().KeysChestTodayDiamondOutPut(); }
float DailyOutputGlobal::KeysChestTodayMoneyOutPut() const { return Prefs().KeysChestTodayMoneyOutPut(); }

int DailyOutputGlobal::KeysChestDiamondsRemainOutput() const {
    return Today().chestDiamondsMax - KeysChestTodayDiamondOutPut();
}

float DailyOutputGlobal::KeysChestMoneyRemainOutput() const {
    return Today().chestCashMax - KeysChestTodayMoneyOutPut();
}

int DailyOutputGlobal::KeysChestNeedMinimumDiamonds() const {
    const DailyRewardsVO& today = Today();
    return today.lessDiamondsSection.at(1) * today.chestTypeNum.at(0) +
           today.bigDiamondsSection.at(1) * today.chestTypeNum.at(1);
}

bool DailyOutputGlobal::CanOutPutLevelRewards() const {
    return LevelTodayDiamondOutPut() <= Today().levelDiamondsMax - Today().levelDiamondsRange.at(0);
}

bool DailyOutputGlobal::CanWatchAdButton() const {
    return AdButtonWatchCounts() < Today().randomAdNum &&
           AdButtonTodayDiamondOutPut() <= Today().randomAdMax - Today().randomAdRewards.at(0);
}

void DailyOutputGlobal::SaveTurntableTodayDiamond(int diamonds) {
    if (!FitsUnderCap(TurntableTodayDiamondOutPut() + diamonds, Today().maxDiamonds, "Turntable")) return;
    Hub().RaiseDiamondForAlone(diamonds, Today(), "diamondsRange");
    Prefs().SetTurntableTodayDiamondOutPut(TurntableTodayDiamondOutPut() + diamonds);
}

void DailyOutputGlobal::SaveTurntableTodayMoney(float moneys) {
    if (!FitsUnderCap(TurntableTodayMoneyOutPut() + moneys, Today().dailyMax, "Turntable")) return;
    Hub().RaiseUSDForAlone(moneys, Today(), "cashRange", Today(), "dailyMax");
    Prefs().SetTurntableTodayMoneyOutPut(TurntableTodayMoneyOutPut() + moneys);
}

void DailyOutputGlobal::SaveLevelTodayDiamond(int diamonds) {
    if (!FitsUnderCap(LevelTodayDiamondOutPut() + diamonds, Today().levelDiamondsMax, "Level")) return;
    Hub().RaiseDiamondForAlone(diamonds, Today(), "levelDiamondsRange");
    Prefs().SetLevelTodayDiamondOutPut(LevelTodayDiamondOutPut() + diamonds);
}

void DailyOutputGlobal::SaveAButtonTodayDiamond(int diamonds) {
    if (AdButtonWatchCounts() >= Today().randomAdNum) {
        LogUtil::Log("Reach the max number of times to watch advertisements");
        return;
    }
    if (!FitsUnderCap(AdButtonTodayDiamondOutPut() + diamonds, Today().randomAdMax, "ad button")) return;
    Hub().RaiseDiamondForAlone(diamonds, Today(), "randomAdRewards");
    Prefs().SetAdButtonTodayDiamondOutPut(AdButtonTodayDiamondOutPut() + diamonds);
    Prefs().SetAdButtonWatchCounts(AdButtonWatchCounts() + 1);
    if (CanWatchAdButton()) return;
    const double nextMidnight = DateTimeMgr::Instance().GetTimeStamp(getTomorrowBegin().AddDays(1));
    Prefs().SetNextCanAdWatchTime(static_cast<int64_t>(nextMidnight));
}

void DailyOutputGlobal::SaveKeysChestTodayDiamond(int diamonds, ChestType type) {
    if (!FitsUnderCap(KeysChestTodayDiamondOutPut() + diamonds, Today().chestDiamondsMax, "KeysChest")) return;
    Hub().RaiseDiamondForAlone(diamonds, Today(),
                               type == ChestType::big ? "bigDiamondsSection" : "lessDiamondsSection");
    Prefs().SetKeysChestTodayDiamondOutPut(KeysChestTodayDiamondOutPut() + diamonds);
}

void DailyOutputGlobal::SaveKeysChestTodayMoney(float money) {
    if (!FitsUnderCap(KeysChestTodayMoneyOutPut() + money, Today().chestCashMax, "KeysChest")) return;
    Hub().RaiseUSDForAlone(money, Today(), "bigCashSection", Today(), "allCashRewardsMax");
    Prefs().SetKeysChestTodayMoneyOutPut(KeysChestTodayMoneyOutPut() + money);
}

}  // namespace tarvok
