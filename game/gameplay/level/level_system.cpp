/*
 * Drives a level from start to end: it picks the table row, starts the stages one after another,
 * and announces wins and failures. State is written to `LevelDataCtrl` before the matching message
 * goes out, because the hearers read it at once. After a stage the next move waits in
 * `afterStage_` for the explosion to play, and `EndPlay` cancels that wait. A failed stage may
 * come back through `StageExtraLife`; otherwise it ends in `LevelFailed`. Winning raises the
 * stored level number, while failing leaves it for another try.
 */
#include "game/gameplay/level/level_system.h"

#include <ranges>

#include "framework/core/log/log_util.h"
#include "framework/core/module/module_mgr.h"
#include "framework/foundation/time/date_time_mgr.h"
#include "framework/net/channel/channel.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/cash/gp_card/gp_card_task_model.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/board/board_style.h"
#include "game/gameplay/level/seeded_random.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/fb_statistic_const.h"

namespace tarvok {
namespace {

using platform::Tweens;

constexpr std::string_view kLogName = "[GamePlay.LevelSystem] ";
constexpr int kOpeningLevels = 10;
// The diamond, boss and cash places that `TypeInCycle` adds after the normal ones. The two must
// change together.
constexpr int kSpecialLevelsInCycle = 3;

void Note(std::string_view text) { LogUtil::LogFormat("{0}{1}", kLogName, text); }
void Warn(std::string_view text) { LogUtil::LogWarningFormat("{0}{1}", kLogName, text); }
void Announce(MsgId id) { GamePlayDispatcher::Instance().Dispatch(id); }
void TellScreens(MsgId id) { UICtrlDispatcher::Instance().Dispatch(id); }
PreferencesMgr& Prefs() { return PreferencesMgr::Instance(); }

// A diamond or cash level: it has no continue, and is offered only once.
bool IsPrizeLevel(int tableValue) {
    return tableValue == LevelTypeValue::kDiamond || tableValue == LevelTypeValue::kCash;
}

// Beyond the table the levels go round: the normal ones, then diamond, boss and cash.
LevelType TypeInCycle(int place, int normalCount) {
    // Place 0 closes a round instead of opening it, since the first level beyond the table has
    // remainder 1.
    if (place == 0) return LevelType::Cash;
    if (place == normalCount + 2) return LevelType::Boss;
    return place == normalCount + 1 ? LevelType::Diamond : LevelType::Normal;
}

void RecordActivityScore(int score) {
    if (score > Prefs().PaypalActivity_LevelScores()) Prefs().SetPaypalActivity_LevelScores(score);
}

// The card task counts the levels won since its base, so one won during its cool-down moves the base along.
void KeepCardTaskWaiting() {
    auto& task = GetModel<GPCardTaskModel>();
    if (task.CDTimeStamp() > DateTimeMgr::Instance().GetServerCurrTimestamp())
        task.SetGPTaskBaseLevel(task.GPTaskBaseLevel() + 1);
}

}  // namespace

void LevelSystem::Init() {
    // Emptied first, so that a second `Init` does not list the rows twice.
    levelTypeConfigs = {};
    for (const auto& row : LevelVOModel::Instance().GetList())
        levelTypeConfigs[static_cast<int>(LevelDataCtrl::GetLevelTypeByValue(row->levelType))].push_back(row->id);
}

void LevelSystem::AddListener() {
    CtrlDispatcher& dispatcher = CtrlDispatcher::Instance();
    Listen(dispatcher, CtrlMsg::Play_Game, Bind(this, &LevelSystem::OnPlayGameStart));
    Listen(dispatcher, CtrlMsg::Play_NoExtraLife, Bind(this, &LevelSystem::LevelFailed));
    Listen(dispatcher, CtrlMsg::Play_ExtraLife, Bind(this, &LevelSystem::StageExtraLife));
}

void LevelSystem::OnPlayGameStart() {
    LevelStart();
    TellScreens(UICtrlMsg::GamePlayUI_Open);
}

void LevelSystem::LevelStart() {
    LevelDataCtrl& data = levelData();
    // 0 means that no level has been stored yet.
    if (data.CurrentLevelID() == 0) data.SetCurrentLevelID(1);
    // The stored type stays on diamond or cash until the level is won, even across a restart. If
    // level 12 was a prize level that the player lost or left, this start moves on to 13.
    if (IsPrizeLevel(Prefs().LastLevelType())) {
        Note(Format("LevelStart() passing over the unfinished level {0}", data.CurrentLevelID()));
        data.SetCurrentLevelID(data.CurrentLevelID() + 1);
    }
    ChooseLevelConfig();

    const LevelVO& row = data.CurrentLevelConfig();
    if (data.CurrentLevelType() != LevelType::Normal) TellScreens(UICtrlMsg::BossAppearUI_Open);
    // Taken from the chosen row, so a cash level that was replaced by a normal one is not passed
    // over next time.
    Prefs().SetLastLevelType(row.levelType);
    Warn(Format("LevelStart() level:{0}, row:{1}", data.CurrentLevelID(), row.id));

    data.CurrentGameState = GameState::WaitingForShoot;
    // `StageStart` raises this to 1. Hearers of `LevelStart` run before that, and must not ask for
    // the stage's config.
    data.CurrentStage = 0;
    data.CurrentLevelAddedCash = 0;
    data.CurrentLevelAddedKeyCount = 0;
    data.IsWatchAdsSkipLevel = false;
    // Marking the continue as used makes a failed stage of a prize level go straight to
    // `LevelFailed`.
    data.IsCurrentStageUsedExtraLife = IsPrizeLevel(row.levelType);
    Announce(GamePlayMsg::LevelStart);
    StageStart();
    Channel::Current().startLevel(ToText(data.CurrentLevelID()));
}

void LevelSystem::ChooseLevelConfig() {
    LevelDataCtrl& data = levelData();
    // Within the table the level number is also the row id; the choices below may replace it.
    data.CurrentLevelIDForLevelConfig = data.CurrentLevelID();
    if (data.CurrentLevelID() > LevelVOModel::Instance().GetCount()) CreateRandomLevelConfigAfter100Level();

    // Read after the random pick, so that a cash or diamond row from the cycle meets the same
    // limits as one from the table.
    const LevelType type = data.CurrentLevelType();
    if (type == LevelType::Cash && !data.CanShowCashLeveL()) {
        CreateRandomNormalLevelFrom1To10();
    } else if (type == LevelType::Cash && data.IsCurrentLevelConfigWillReachCashLimitation()) {
        Note("IsCurrentLevelConfigWillReachCashLimitation() true");
        CreateRandomNormalLevelFrom1To10();
    } else if (type == LevelType::Diamond && data.IsDiamondLeveLReachLimitation()) {
        // The replacement comes from all normal rows, whereas a refused cash level takes one from
        // the opening rows.
        CreateRandomLevelByType(LevelType::Normal);
    }
}

void LevelSystem::CreateRandomLevelConfigAfter100Level() {
    const int normalCount = CommonVOStatic::normalLevelCountAfter100Level;
    const int cycle = normalCount + kSpecialLevelsInCycle;
    // With 100 rows and 7 normal levels a round has 10 places: levels 101 to 107 give 1 to 7 and
    // are normal, 108 gives 8 for diamond, 109 gives 9 for boss, and 110 gives 0 for cash. Level
    // 111 begins the next round.
    const int place = (levelData().CurrentLevelID() - LevelVOModel::Instance().GetCount()) % cycle;
    const LevelType type = TypeInCycle(place, normalCount);
    Note(Format("CreateRandomLevelConfigAfter100Level() remainder: {0}, sum: {1} , randomLevelType: {2}", place, cycle,
                NameOf(type)));
    CreateRandomLevelByType(type);
}

void LevelSystem::CreateRandomLevelByType(LevelType type) {
    PickFrom(levelTypeConfigs[static_cast<int>(type)]);
    Note(Format("CreateRandomLevelByType() levelType:{0} , CurrentLevelIDForLevelConfig:{1}", NameOf(type),
                levelData().CurrentLevelIDForLevelConfig));
}

void LevelSystem::CreateRandomNormalLevelFrom1To10() {
    LevelIds candidates;
    // Takes the first rows in table order, then drops the special ones, so there may be fewer than
    // ten candidates.
    for (const auto& row : LevelVOModel::Instance().GetList() | std::views::take(kOpeningLevels)) {
        if (LevelDataCtrl::GetLevelTypeByValue(row->levelType) == LevelType::Normal) candidates.push_back(row->id);
    }
    PickFrom(candidates);
    Note(Format("CreateRandomNormalLevelFrom1To10() CurrentLevelIDForLevelConfig:{0}",
                levelData().CurrentLevelIDForLevelConfig));
}

void LevelSystem::PickFrom(const LevelIds& candidates) {
    const int level = levelData().CurrentLevelID();
    if (candidates.empty()) throw Error(Format("The \"Level\" table has no row that could be level {0}", level));
    // The generator is made anew with the level number as its seed, so a retry of a level gets the
    // same row as long as the candidates are the same.
    levelData().CurrentLevelIDForLevelConfig =
        candidates.at(SeededRandom(level).Next(0, static_cast<int>(candidates.size())));
}

void LevelSystem::StageStart() {
    LevelDataCtrl& data = levelData();
    // The stage advances inside this log call, so removing the line would leave the level on its
    // old stage. The knife count below is read for the new stage and must come after it.
    Warn(Format("StageStart() stage:{0}", ++data.CurrentStage));
    data.CurrentGameState = GameState::WaitingForShoot;
    data.CurrentStageRemainedKnifeCount = data.CurrentStageTotalKnifeCount();
    Announce(GamePlayMsg::StageStart);
    TellScreens(UICtrlMsg::GamePlayUI_Refresh);
}

void LevelSystem::StageWin() {
    LevelDataCtrl& data = levelData();
    BoardStyle::PlayExplosionSound();
    // Stops further throws while the explosion plays, since `KnifeSystem` shoots in
    // `WaitingForShoot` alone.
    data.CurrentGameState = GameState::GameOver;
    data.IsCurrentStageWin = true;
    Warn(Format("StageWin() stageID:{0}", data.CurrentStage));
    Announce(GamePlayMsg::StageWin);
    afterStage_ = Tweens::DelayedCall(TimeConst::StageEndExplosionDuration, Bind(this, &LevelSystem::CheckLevelPass));
}

void LevelSystem::CheckLevelPass() {
    // With 3 stages, winning stage 1 or 2 starts the next, and winning stage 3 wins the level.
    if (levelData().CurrentStage < levelData().CurrentLevelMaxStage()) return StageStart();
    LevelWin();
}

void LevelSystem::StageFailed() {
    Warn("StageFailed() ");
    levelData().CurrentGameState = GameState::GameOver;
    levelData().IsCurrentStageWin = false;
    // The delay lets the struck knife fall before a screen opens. `DelaySendLevelFailed` then
    // decides whether a continue can still be offered.
    afterStage_ =
        Tweens::DelayedCall(TimeConst::StageEndExplosionDuration, Bind(this, &LevelSystem::DelaySendLevelFailed));
}

void LevelSystem::DelaySendLevelFailed() {
    if (levelData().IsCurrentStageUsedExtraLife) return LevelFailed();
    Note("DelaySendLevelFailed() Dispatch StageFailed");
    Announce(GamePlayMsg::StageFailed);
}

void LevelSystem::StageExtraLife() {
    LevelDataCtrl& data = levelData();
    Prefs().SetPaypalActivity_RebirthTimes(Prefs().PaypalActivity_RebirthTimes() + 1);
    data.IsCurrentStageUsedExtraLife = true;
    Warn("StageExtraLife() ");
    // State and count are set before the message, because `KnifeSystem` adds its dropped knives to
    // the count and refills the hand on hearing it.
    data.CurrentGameState = GameState::WaitingForShoot;
    ++data.CurrentStageRemainedKnifeCount;  // The knife that struck.
    Announce(GamePlayMsg::StageExtraLife);
    TellScreens(UICtrlMsg::GamePlayUI_Refresh);
}

void LevelSystem::LevelSkip() {
    // Set before `LevelWin`, so that hearers can tell a skip from a real win. The next
    // `LevelStart` clears it.
    levelData().IsWatchAdsSkipLevel = true;
    LevelWin();
}

void LevelSystem::LevelWin() {
    LevelDataCtrl& data = levelData();
    Warn("LevelWin() ");
    TellScreens(UICtrlMsg::PayPalActivityAddCandy);
    // Without this the next start would take the won prize level for an unfinished one: after
    // winning 12 the number becomes 13, and the player would be sent on to 14.
    if (IsPrizeLevel(Prefs().LastLevelType())) Prefs().SetLastLevelType(LevelTypeValue::kNormal);
    EndPlay();
    // The best score is stored before the message, so a screen opened by it can already show the
    // new record.
    if (data.CurrentScore() > Prefs().Max_score()) Prefs().SetMax_score(data.CurrentScore());
    RecordActivityScore(data.CurrentScore());
    Announce(GamePlayMsg::LevelWin);

    const int level = data.CurrentLevelID();
    Channel::Current().finishLevel(ToText(level));
    ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACHIEVED_LEVEL,
                                       Json::Object{{FBStatisticConst::EVENT_PARAM_LEVEL, level}});
    KeepCardTaskWaiting();
    // Comes last, because `LevelEndCtrl` and the reports above need the number of the level just
    // won. The score is not reset, and carries on into the next level.
    data.SetCurrentLevelID(level + 1);
}

void LevelSystem::LevelFailed() {
    LevelDataCtrl& data = levelData();
    Warn("LevelFailed() ");
    EndPlay();
    Announce(GamePlayMsg::LevelFailed);
    RecordActivityScore(data.CurrentScore());
    // Zeroed after the message and the activity record, both of which need the score that was
    // reached.
    data.SetCurrentScore(0);
    Channel::Current().failLevel(ToText(data.CurrentLevelID()));
}

void LevelSystem::EndPlay() {
    LevelDataCtrl& data = levelData();
    // A skip may arrive in the second after a stage; the level must not go on, or end again, behind the win screen.
    afterStage_.Kill();
    data.CurrentGameState = GameState::GameOver;
    // Also applies to a cash level that was lost, provided that this attempt earned something.
    if (data.CurrentLevelType() == LevelType::Cash && data.CurrentLevelAddedCash > 0)
        TellScreens(UICtrlMsg::CashCongratulationUI_Open);
    // The stored flag keeps this to one showing, whether the level was won or lost.
    if (data.CurrentLevelID() == CommonVOStatic::rateUsLevel && Prefs().HasShowedRateUs() == 0) {
        TellScreens(UICtrlMsg::C_OpenRateUsUI);
        Prefs().SetHasShowedRateUs(1);
    }
}

void LevelSystem::AddScore(int score) { levelData().SetCurrentScore(levelData().CurrentScore() + score); }

}  // namespace tarvok
