/*
 * Turns taps and gameplay messages into actions for the battle screen. Each knife that sticks
 * leads to a key roll, then to diamonds or cash if the level is of that type; the gains go into
 * LevelDataCtrl whether or not the screen is open. A skip runs from the tap through a video to
 * LevelSkip, with isSkipWanted_ linking the steps and a stored timestamp limiting how often it can
 * happen.
 */
#include "game/gameplay/battle/game_play_ui_ctrl.h"

#include "framework/core/log/log_util.h"
#include "game/app/common/common_global.h"
#include "game/app/common/date_utils.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/messages/ui_ctrl_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/reward_tables.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/gameplay/level/level_system.h"
#include "game/lobby/fly/fly_ui.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace tarvok {
namespace {

using platform::Random;

constexpr int kSecondsPerMinute = 60;

LevelDataCtrl& Data() { return LevelDataCtrl::Instance(); }
int Now() { return static_cast<int>(DateUtils::GetNowClientTime()); }

template <class... Args>
void Note(std::string_view format, const Args&... args) {
    LogUtil::Log("[ProjectApp.GamePlayUICtrl] " + Format(format, args...));
}

}  // namespace

GamePlayUICtrl::GamePlayUICtrl() : ScreenCtrl(UICtrlMsg::GamePlayUI_Open, UICtrlMsg::GamePlayUI_Close) {}

void GamePlayUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::GamePlayUI_Refresh, IfOpen(&GamePlayUI::RefreshDisplay));
    Listen(uiCtrlDispatcher, UICtrlMsg::GamePlayUI_RefreshKey, IfOpen(&GamePlayUI::RefreshKeyDisplay));
    Listen(uiCtrlDispatcher, UICtrlMsg::GamePlayUI_FlyPayPal, Bind(this, &GamePlayUICtrl::OnFlyPayPal));
    auto& gamePlay = GamePlayDispatcher::Instance();
    Listen(gamePlay, GamePlayMsg::KnifeOnSpinBoard, Bind(this, &GamePlayUICtrl::OnKnifeOnSpinBoard));
    Listen(gamePlay, GamePlayMsg::LevelWin, Bind(this, &GamePlayUICtrl::OnLevelEnd));
    Listen(gamePlay, GamePlayMsg::LevelFailed, Bind(this, &GamePlayUICtrl::OnLevelEnd));
}

void GamePlayUICtrl::OpenUI(const Payload& args) {
    ChannelMgr::Instance().PreloadVideoAd();
    ScreenCtrl::OpenUI(args);
}

void GamePlayUICtrl::OnFlyPayPal(const Payload& amount) {
    if (IsOpen()) ui->FlyPayPal(amount.AsFloat());
}

void GamePlayUICtrl::OnLevelEnd() {
    // A video that ends after its level has ended must not skip the next level.
    isSkipWanted_ = false;
    if (IsOpen()) ui->HideSkipLevel();
}

void GamePlayUICtrl::OnShootClick() { GamePlayDispatcher::Instance().Dispatch(GamePlayMsg::ShootKnife); }

// Compares against a fixed end time, so the cool-down runs on while the screen is closed. A
// timestamp of 1000 read at 940 leaves 60.
int GamePlayUICtrl::SkipSecondsLeft() { return Data().SkipLevelCDTimestamp - Now(); }

void GamePlayUICtrl::OnSkipLevelClick() {
    if (SkipSecondsLeft() > 0) {
        return Note("OnSkipLevelClick() return SkipLevelCDTimestamp:{0}", Data().SkipLevelCDTimestamp);
    }
    if (Data().CurrentGameState == GameState::GameOver) {
        return Note("OnSkipLevelClick() return CurrentGameState:GameOver");
    }
    // Set before the video is asked for, because the callback needs it even if it comes at once.
    isSkipWanted_ = true;
    ChannelMgr::Instance().ShowVideoAd(Bind(this, &GamePlayUICtrl::OnWatchAdsCallBack));
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::skip_level_ad_click);
}

void GamePlayUICtrl::OnWatchAdsCallBack(bool isSuccess) {
    // Clears the mark even on failure, so one tap gives at most one skip and a repeated callback
    // does nothing.
    if (!std::exchange(isSkipWanted_, false) || !isSuccess) return;
    ChannelMgr::Instance().SendStatisticEvent(StatisticConst::skip_level_ad_click_suc);
    LevelDataCtrl& data = Data();
    ++data.SkipLevelCount;
    GameCtrl::Instance().levelSystem->LevelSkip();
    // If defeatedAdClick is 3 and adTime is 5, the third skip starts a 5 * 60 = 300 second wait
    // and the count begins again from 0.
    if (data.SkipLevelCount >= CommonVOStatic::defeatedAdClick) {
        data.SkipLevelCDTimestamp = Now() + CommonVOStatic::adTime * kSecondsPerMinute;
        data.SkipLevelCount = 0;
    }
    if (IsOpen()) ui->RefreshSkipLevelCD();
}

void GamePlayUICtrl::OnKnifeOnSpinBoard() {
    RandomCreateKey();
    if (Data().CurrentLevelType() == LevelType::Diamond) CreateDiamond();
    if (Data().CurrentLevelType() == LevelType::Cash) CreateCash();
}

void GamePlayUICtrl::RandomCreateKey() {
    const LevelDataCtrl& data = Data();
    if (!data.CanAddKey()) return Note("RandomCreateKey() !LevelDataCtrl.Instance.CanAddKey()");

    const int keysOwed = data.CurrentLevelCanGetKeyCount() - data.CurrentLevelAddedKeyCount;
    if (keysOwed <= 0) {
        return Note("RandomCreateKey() 不投放 CurrentLevelAddedKeyCount：{0} , CurrentLevelCanGetKeyCount:{1}",
                    data.CurrentLevelAddedKeyCount, data.CurrentLevelCanGetKeyCount());
    }
    // Pays out the keys still due: with 2 owed and 2 knives remaining on the last stage, one
    // unlucky draw could leave a key unpaid, so the draw is skipped.
    if (data.CurrentStage == data.CurrentLevelMaxStage() && keysOwed >= data.CurrentStageRemainedKnifeCount) {
        Note("RandomCreateKey() 最后阶段最后的刀，必出钥匙 CreateKey() ");
        return CreateKey();
    }
    const float draw = Random::Value();
    const bool drops = draw <= data.CurrentLevelKeyRate();
    Note("RandomCreateKey() {0} randomRate：{1}，CurrentLevelKeyRate: {2}", drops ? "投放" : "不投放", draw,
         data.CurrentLevelKeyRate());
    if (drops) CreateKey();
}

void GamePlayUICtrl::CreateKey() {
    Note("CreateKey() ");
    ++Data().CurrentLevelAddedKeyCount;
    // The flight starts before the key is added. If an earlier key is still flying,
    // PlayFlyKeyEffect refreshes the bar at once, and the new key must not show there until it
    // lands.
    if (IsOpen()) ui->PlayFlyKeyEffect();
    Data().AddOneKey();
}

void GamePlayUICtrl::CreateDiamond() {
    const DailyRewardsVO& today = Data().GetTodayRewardConfig();
    // The 1 added makes the top of the range reachable: a range of 3 to 5 becomes Range(3, 6) and
    // can give 3, 4 or 5.
    const int diamonds = Random::Range(today.diamondsRange.at(0), today.diamondsRange.at(1) + 1);
    Note("CreateDiamond() addDiamond:{0}", diamonds);
    Data().AddDiamond(diamonds);
    CommonGlobal::Instance().RaiseDiamondForAlone(diamonds, today, "diamondsRange");
    ShowDrop(Payload::Share(FlyNumberInfo{.type = FlyNumberType::Diamond, .diamond = diamonds}));
}

void GamePlayUICtrl::CreateCash() {
    const DailyRewardsVO& today = Data().GetTodayRewardConfig();
    const bool isNewRule = PreferencesMgr::Instance().IsNewCashRangeRule();
    const std::vector<float>& range = isNewRule ? today.newCashRange : today.cashRange;
    // Rounds through text to two decimals, so the sum added is the one a two-decimal label shows:
    // 0.374 becomes 0.37.
    const float cash = platform::ParseNumber<float>(ToText(Random::Range(range.at(0), range.at(1)), "F2")).value();
    Note("CreateCash() addCash:{0}", cash);
    Data().AddCash(cash);
    CommonGlobal::Instance().RaiseUSDForAlone(cash, today, isNewRule ? "newCashRange" : "cashRange", today,
                                              isNewRule ? "allCashRewardsMax" : "dailyMax");
    ShowDrop(Payload::Share(FlyNumberInfo{.type = FlyNumberType::Cash, .cash = cash}));
}

void GamePlayUICtrl::ShowDrop(const Payload& info) {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::FlyNumberUI_Open, info);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::FlyPropertyUI_Open, info);
}

}  // namespace tarvok
