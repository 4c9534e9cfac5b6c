/*
 * Answers questions about the level in play by joining three sources: the public fields that
 * `LevelSystem` sets, the counters kept in the preferences, and the config tables. The level
 * number the player sees and the table row that stands for it are separate values, and the config
 * getters follow the row. The key and cash rules compare stored tallies with limits from the
 * tables, and log the reason when they refuse. Daily tallies go back to zero on the server's
 * new-day message.
 */
#include "game/gameplay/level/level_data_ctrl.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "game/app/common/common_global.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/cash/daily_output/daily_output_global.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/level_tables.h"
#include "game/config/tables/reward_tables.h"
#include "game/services/preferences/preferences_mgr.h"

namespace tarvok {
namespace {

PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

template <class... Args>
void Note(std::string_view format, const Args&... args) {
    // Tested before formatting, so that a build with logging off does not pay for the text.
    if (LogUtil::IsEnableLog) LogUtil::Log("[ProjectApp.LevelDataCtrl] " + Format(format, args...));
}

// Logs the reason and answers no.
template <class... Args>
bool Refuse(std::string_view reason, const Args&... args) {
    Note(reason, args...);
    return false;
}

}  // namespace

LevelDataCtrl& LevelDataCtrl::Instance() { return GetCtrl<LevelDataCtrl>(); }

LevelType LevelDataCtrl::GetLevelTypeByValue(int tableValue) {
    switch (tableValue) {
        case LevelTypeValue::kDiamond: return LevelType::Diamond;
        case LevelTypeValue::kCash: return LevelType::Cash;
        case LevelTypeValue::kBoss: return LevelType::Boss;
        // A value that the table should not hold plays as a normal level.
        default: return LevelType::Normal;
    }
}

void LevelDataCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::ServerNewDays, Bind(this, &LevelDataCtrl::OnNewDay));
}

// The total cash from cash levels and the keys given by level are not daily, so they stay.
void LevelDataCtrl::OnNewDay() {
    Prefs().SetDailyGetKeyCount(0);
    Prefs().SetDailyGetDiamond(0);
    Prefs().SetDailyGetCash(0);
    Prefs().SetSelectKnifeUITodayWatchAdCount(0);
}

int LevelDataCtrl::CurrentLevelID() const { return Prefs().Level(); }
void LevelDataCtrl::SetCurrentLevelID(int level) { Prefs().SetLevel(level); }
int LevelDataCtrl::CurrentScore() const { return Prefs().Score(); }
void LevelDataCtrl::SetCurrentScore(int score) { Prefs().SetScore(score); }

int LevelDataCtrl::CurrentSelectedKnifeID() const {
    const int chosen = Prefs().SelectKnifeID();
    // 0 means that the player has not chosen a knife yet.
    return chosen == 0 ? StartOnBoardKnifeID : chosen;
}

bool LevelDataCtrl::IsPlaying() const {
    return CurrentGameState == GameState::WaitingForShoot || CurrentGameState == GameState::ShootingKnife;
}

const LevelVO& LevelDataCtrl::CurrentLevelConfig() const {
    // Looks up the row chosen by `LevelSystem::ChooseLevelConfig`, which can differ from the level
    // number, above all beyond the end of the table.
    return *LevelVOModel::Instance().RequireVO(CurrentLevelIDForLevelConfig);
}

const StageVO& LevelDataCtrl::CurrentStageConfig() const {
    const LevelVO& level = CurrentLevelConfig();
    // Stages count from 1 and the list from 0, so stage 1 reads index 0. Between the start of a
    // level and its first stage `CurrentStage` is 0, and asking then throws.
    if (CurrentStage < 1 || CurrentStage > std::ssize(level.stageIDs))
        throw Error(Format("Level row {0} has no stage {1}", level.id, CurrentStage));
    return *StageVOModel::Instance().RequireVO(level.stageIDs[CurrentStage - 1]);
}

LevelType LevelDataCtrl::CurrentLevelType() const { return GetLevelTypeByValue(CurrentLevelConfig().levelType); }
int LevelDataCtrl::CurrentLevelMaxStage() const { return static_cast<int>(CurrentLevelConfig().stageIDs.size()); }
int LevelDataCtrl::CurrentStageTotalKnifeCount() const { return CurrentStageConfig().nifeCount; }

int LevelDataCtrl::CurrentKeyCount() const { return Prefs().KeyCount(); }
// With room for 5 keys, 7 is stored as 5 and -1 as 0.
void LevelDataCtrl::SetCurrentKeyCount(int count) { Prefs().SetKeyCount(std::max(0, std::min(count, MaxKeyCount()))); }
int LevelDataCtrl::MaxKeyCount() const { return CommonVOStatic::keyMax; }
int LevelDataCtrl::MaxDailyKeyCount() const { return CommonVOStatic::keyMaxNumDaiy; }
int LevelDataCtrl::CurrentLevelCanGetKeyCount() const { return CurrentLevelConfig().keyNum; }
float LevelDataCtrl::CurrentLevelKeyRate() const { return CurrentLevelConfig().keyProbability; }

// A key must pass four limits in turn: the day's count, the room in the bar, the daily output
// rule, and what this level has already given.
bool LevelDataCtrl::CanAddKey() const {
    if (Prefs().DailyGetKeyCount() >= MaxDailyKeyCount()) {
        return Refuse("CanAddKey() 不投放 DailyGetKeyCount：{0}MaxDailyKeyCount: {1}", Prefs().DailyGetKeyCount(),
                      MaxDailyKeyCount());
    }
    if (CurrentKeyCount() >= MaxKeyCount())
        return Refuse("CanAddKey() 不投放 CurrentKeyCount：{0}MaxKeyCount: {1}", CurrentKeyCount(), MaxKeyCount());
    if (!DailyOutputGlobal::Instance().CanOutPutKeys())
        return Refuse("CanAddKey() 不投放 DailyOutputGlobal.Instance.CanOutPutKeys：{0}", false);

    // Filed under the level number that the player sees and kept in the preferences, so replaying
    // a failed level does not renew its keys. No entry means that none has been given.
    const int* given = Prefs().LevelAddedKeyCountDic().Find(CurrentLevelID());
    if (!given || *given < CurrentLevelCanGetKeyCount()) return true;
    return Refuse("CanAddKey() 不投放 levelAddedKeyCountDic[CurrentLevelID]:{0}>= CurrentLevelConfig.keyNum：{1}",
                  *given, CurrentLevelCanGetKeyCount());
}

void LevelDataCtrl::AddOneKey() {
    // Checked again here, so a caller that skips the check cannot exceed the limits.
    if (!CanAddKey()) return;
    ++Prefs().LevelAddedKeyCountDic()[CurrentLevelID()];
    // The map was changed in place, not through a setter, so it needs its own save.
    Prefs().SaveLevelAddedKeyCountDic();
    SetCurrentKeyCount(CurrentKeyCount() + 1);
    Prefs().SetDailyGetKeyCount(Prefs().DailyGetKeyCount() + 1);
}

int LevelDataCtrl::GetDayPassedSinceFirstLogin() const {
    const int days = GetModel<LoginModel>().loginData->login_days;
    // A login count of 0 is treated as the first day, because reward rows are looked up from 1.
    return days == 0 ? 1 : days;
}

const DailyRewardsVO& LevelDataCtrl::GetTodayRewardConfig() const {
    const DailyRewardsVOModel& table = DailyRewardsVOModel::Instance();
    // Players past the end of the table stay on its last row: with 7 rows, day 9 reads row 7. The
    // day number serves as the row id.
    return *table.RequireVO(std::min(GetDayPassedSinceFirstLogin(), table.GetCount()));
}

void LevelDataCtrl::AddDiamond(int diamonds) { Prefs().SetDailyGetDiamond(Prefs().DailyGetDiamond() + diamonds); }

// One payment enters three tallies: this attempt, for the congratulation screen; the running
// total, for the new rule; and the day, for the old one.
void LevelDataCtrl::AddCash(float cash) {
    CurrentLevelAddedCash += cash;
    Prefs().SetTotalGetCashFromCashLevel(Prefs().TotalGetCashFromCashLevel() + cash);
    Prefs().SetDailyGetCash(Prefs().DailyGetCash() + cash);
}

bool LevelDataCtrl::IsDiamondLeveLReachLimitation() const {
    return Prefs().DailyGetDiamond() >= GetTodayRewardConfig().maxDiamonds;
}

// The gift switch comes first and overrules both cash rules. Under the new rule nothing more is
// checked here; its limit is applied in `IsCurrentLevelConfigWillReachCashLimitation`.
bool LevelDataCtrl::CanShowCashLeveL() const {
    if (!CommonGlobal::Instance().GiftSwitch()) return Refuse("CanShowCashLeveL() 不出现现金关 GiftSwitch{0}", false);
    if (Prefs().IsNewCashRangeRule()) return true;

    const int days = GetDayPassedSinceFirstLogin();
    // Under the old rule cash levels end on the day of the last row, not after it: with 7 rows,
    // days 1 to 6 may offer one and day 7 may not.
    if (days >= DailyRewardsVOModel::Instance().GetCount())
        return Refuse("CanShowCashLeveL() old Rule 不出现现金关 GetDayPassedSinceFirstLogin():{0}", days);
    const float limit = GetTodayRewardConfig().dailyMax;
    if (Prefs().DailyGetCash() < limit) return true;
    return Refuse("CanShowCashLeveL() old Rule 不出现现金关 当日已经达到上限:{0} , 上限：{1}", Prefs().DailyGetCash(),
                  limit);
}

bool LevelDataCtrl::IsCurrentLevelConfigWillReachCashLimitation() const {
    const DailyRewardsVO& today = GetTodayRewardConfig();
    const int stageID = CurrentLevelConfig().stageIDs.at(0);
    const int knives = StageVOModel::Instance().RequireVO(stageID)->nifeCount;
    const bool isNewRule = Prefs().IsNewCashRangeRule();
    // Index 1 is the upper end of the range that one knife can pay.
    const float most = (isNewRule ? today.newCashRange : today.cashRange).at(1);
    // The new rule holds the player's total against one fixed maximum, the old rule holds the
    // day's cash against the day's maximum.
    const float paid = isNewRule ? Prefs().TotalGetCashFromCashLevel() : Prefs().DailyGetCash();
    const float limit = isNewRule ? CommonVOStatic::cashSpinMax : today.dailyMax;

    Note(
        "{0} IsCurrentLevelConfigWillReachCashLimitation() todayRewardConfig.ID: {1},cashRange[1]:{2},stageID: {3},"
        "KinfeCount: {4},{5}",
        isNewRule ? "newRule" : "oldRule", today.id, most, stageID, knives,
        Format(isNewRule ? "TotalGetCashFromCashLevel:{0}" : "DailyGetCash:{0},dailyMax:{1}", paid, limit));
    // Reaching the limit exactly counts. At most 0.5 a knife, 8 knives and 7 already paid, the
    // level could bring the sum to 11, so a limit of 10 or 11 gives true and 12 gives false.
    return limit <= most * static_cast<float>(knives) + paid;
}

}  // namespace tarvok
