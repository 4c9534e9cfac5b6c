/*
 * Hands every model, controller and window controller of the game to `ModuleMgr`, in three lists
 * that `AutoRegister` runs one after another. Together the lists form a single sequence, which
 * decides who hears a shared event first: models, then controllers, then windows. Moving a line,
 * or moving a module to another list, can therefore change what a handler finds already done. A
 * new module needs its include above and one `Add` in the list that fits its role.
 */
#include "game/app/launch/module_mgr_register.h"

#include "framework/core/module/module_mgr.h"
#include "game/app/info/channel_msg_common_ctrl.h"
#include "game/app/info/info_ctrl.h"
#include "game/app/info/info_model.h"
#include "game/app/login/heart_beat_ctrl.h"
#include "game/app/login/login_ctrl.h"
#include "game/app/login/login_model.h"
#include "game/app/start/common_init_ctrl.h"
#include "game/app/windows/affirm_ui.h"
#include "game/app/windows/game_loading_ui.h"
#include "game/app/windows/loading_ui.h"
#include "game/app/windows/login_ui.h"
#include "game/app/windows/reconnect_ui.h"
#include "game/app/windows/store_full_ctrl.h"
#include "game/app/windows/updata_ui.h"
#include "game/cash/daily_output/daily_output_ctrl.h"
#include "game/cash/gp_card/gp_card_congratulation_ui.h"
#include "game/cash/gp_card/gp_card_exchange_model.h"
#include "game/cash/gp_card/gp_card_exchange_ui.h"
#include "game/cash/gp_card/gp_card_task_model.h"
#include "game/cash/gp_card/gp_card_task_ui.h"
#include "game/cash/redeem/card_models.h"
#include "game/cash/redeem/gift_wallet_ui.h"
#include "game/cash/redeem/redeem_ctrl.h"
#include "game/cash/redeem/redeem_login_ui.h"
#include "game/cash/redeem/redeem_tip_ui.h"
#include "game/cash/redeem/redeem_ui.h"
#include "game/cash/season/paypal_activity_model.h"
#include "game/cash/season/paypal_activity_record_ui.h"
#include "game/cash/season/paypal_activity_ui_ctrl.h"
#include "game/cash/season/paypal_email_ui.h"
#include "game/cash/trial/paypal_trial_friends_ui.h"
#include "game/cash/trial/paypal_trial_model.h"
#include "game/cash/trial/paypal_trial_ui_ctrl.h"
#include "game/gameplay/battle/game_play_ui_ctrl.h"
#include "game/gameplay/game_ctrl.h"
#include "game/gameplay/level/level_data_ctrl.h"
#include "game/gameplay/level/level_end_ctrl.h"
#include "game/gameplay/popups/level_popups.h"
#include "game/gameplay/results/defeated_ui.h"
#include "game/gameplay/results/extra_life_ui.h"
#include "game/gameplay/results/win_model.h"
#include "game/gameplay/results/win_ui.h"
#include "game/lobby/chest/chest_popups.h"
#include "game/lobby/chest/key_chest_model.h"
#include "game/lobby/chest/key_chest_ui.h"
#include "game/lobby/fly/fly_ui.h"
#include "game/lobby/knife_shop/select_knife_model.h"
#include "game/lobby/knife_shop/select_knife_ui.h"
#include "game/lobby/main/main_ui.h"
#include "game/lobby/main/water_mask_ui.h"
#include "game/lobby/rate_us/rate_us_ui.h"
#include "game/lobby/reward/congratulation_ui.h"
#include "game/lobby/reward/reward_transition_ui.h"
#include "game/lobby/settings/setting_ui.h"
#include "game/lobby/toast/tips_ui.h"
#include "game/lobby/top_bar/basic_info_ui.h"
#include "game/services/ads/ad_global.h"
#include "game/services/preferences/preferences_data_ready_ctrl.h"
#include "game/services/purchases/in_app_ctrl.h"
#include "game/services/statistics/statistic_ctrl.h"
#include "game/social/activity/activity_ui.h"
#include "game/social/broadcast/broadcast_ui.h"
#include "game/social/check_in/check_in_global.h"
#include "game/social/check_in/check_in_ui.h"
#include "game/social/invite/invite_ui.h"
#include "game/social/invite/referral_code_ui.h"
#include "game/social/raffle/lottery_rank_ui.h"
#include "game/social/raffle/raffle_ctrl.h"
#include "game/social/raffle/raffle_model.h"
#include "game/social/raffle/raffle_popups.h"
#include "game/social/raffle/raffle_ui.h"
#include "game/social/tasks/task_achievement.h"
#include "game/social/tasks/task_achievement_ui.h"
#include "game/social/wake_up/wake_up_ui.h"

namespace tarvok {

// A module subscribes as it is created and listeners are called in that order, so the order of each list is behaviour.

void ModuleMgrRegister::AutoRegisterModel() {
    // Models are added before anything that looks them up with `GetModel`. The first eleven stand
    // in the same order as their window controllers at the head of the third list, which makes the
    // two easy to compare.
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.Add<BossAppearModel>();
    modules.Add<CashCongratulationModel>();
    modules.Add<FlyNumberModel>();
    modules.Add<FlyPropertyModel>();
    modules.Add<GamePlayModel>();
    modules.Add<GetChristmasKnifeModel>();
    modules.Add<GPCardTaskModel>();
    modules.Add<PayPalActivityModel>();
    modules.Add<PayPalActivityRecordModel>();
    modules.Add<PayPalEmailModel>();
    modules.Add<SkipLevelModel>();
    // Written with a capital P, unlike `DailyOutputCtrl` in the next list; a case-sensitive search
    // for one misses the other.
    modules.Add<DailyOutPutModel>();
    modules.Add<KeyChestModel>();
    modules.Add<SelectKnifeModel>();
    modules.Add<WinModel>();
    // Shared by several modules: `InfoCtrl` keeps a handle to it from `OnInit`, and
    // `ChannelMsg_CommonCtrl` changes its `personal` section directly. Both are created later, in
    // the second list.
    modules.Add<InfoModel>();
    modules.Add<LoginModel>();
    modules.Add<ActivityModel>();
    modules.Add<BroadcastModel>();
    modules.Add<CheckInModel>();
    modules.Add<GPCardCongratulationModel>();
    modules.Add<GPCardExchangeModel>();
    modules.Add<PayPalTrialModel>();
    modules.Add<PayPalTrialFriendsModel>();
    modules.Add<RaffleModel>();
    // This model and the next have no window controller of the same name in the third list, so
    // look for their users by type.
    modules.Add<GiftCardModel>();
    modules.Add<PayPalCardModel>();
    modules.Add<TaskAchievementConfigModel>();
}

void ModuleMgrRegister::AutoRegisterCtrl() {
    // Position decides between controllers that listen to the same event. `AdCtrl` is third and
    // `StatisticCtrl` tenth, so `AdCtrl` is called first.
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.Add<GameCtrl>();
    modules.Add<LevelDataCtrl>();
    modules.Add<AdCtrl>();
    modules.Add<DailyOutputCtrl>();
    modules.Add<LevelEndCtrl>();
    modules.Add<HeartBeatCtrl>();
    modules.Add<InAppCtrl>();
    // Stands ahead of `LoginCtrl` and `ChannelMsg_CommonCtrl`, and so hears an event shared with
    // them before they do. Its merged data is what features read on `CtrlMsg::Info_Updated`.
    modules.Add<InfoCtrl>();
    modules.Add<LoginCtrl>();
    modules.Add<StatisticCtrl>();
    // Works on the personal record that `InfoCtrl` fills from the server's answers, and gets its
    // own events from the channel dispatcher.
    modules.Add<ChannelMsg_CommonCtrl>();
    modules.Add<CommonInitCtrl>();
    modules.Add<PreferencesDataReadyCtrl>();
    modules.Add<RaffleCtrl>();
    modules.Add<RedeemCtrl>();
    modules.Add<TaskAchievementCtrl>();
}

void ModuleMgrRegister::AutoRegisterUICtrl() {
    // Whatever these modules share with the two earlier lists reaches them last, so a window's
    // handler runs after the controllers' handlers for the same event.
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.Add<BossAppearUICtrl>();
    modules.Add<CashCongratulationUICtrl>();
    modules.Add<FlyNumberUICtrl>();
    modules.Add<FlyPropertyUICtrl>();
    modules.Add<GamePlayUICtrl>();
    modules.Add<GetChristmasKnifeUICtrl>();
    modules.Add<GPCardTaskUICtrl>();
    modules.Add<PayPalActivityUICtrl>();
    modules.Add<PayPalActivityRecordUICtrl>();
    modules.Add<PayPalEmailUICtrl>();
    modules.Add<SkipLevelUICtrl>();
    modules.Add<ChestUICtrl>();
    modules.Add<ChestTipsUICtrl>();
    modules.Add<DefeatedUICtrl>();
    modules.Add<ExtraLifeUICtrl>();
    modules.Add<KeyChestUICtrl>();
    modules.Add<MainUICtrl>();
    modules.Add<SelectKnifeUICtrl>();
    modules.Add<SettingUICtrl>();
    modules.Add<WinUICtrl>();
    modules.Add<ActivityUICtrl>();
    modules.Add<BasicInfoUICtrl>();
    modules.Add<BroadcastUICtrl>();
    modules.Add<CheckInUICtrl>();
    modules.Add<CommonCongratulationUICtrl>();
    // Not the same module as `LoadingUICtrl` further down; each has its own header and needs its
    // own entry.
    modules.Add<GameLoadingUICtrl>();
    // The window's counterpart to `LoginCtrl`, which is created in the second list and is
    // therefore called before it for an event both listen to.
    modules.Add<LoginUICtrl>();
    modules.Add<ReconnectUICtrl>();
    // Registered among the windows although its name lacks the `UICtrl` ending. In the second list
    // it would hear shared events before every window instead of in the midst of them.
    modules.Add<StoreFullCtrl>();
    modules.Add<UpdataUICtrl>();
    modules.Add<WaterMaskUICtrl>();
    modules.Add<GPCardCongratulationUICtrl>();
    modules.Add<GPCardExchangeUICtrl>();
    modules.Add<InviteUICtrl>();
    modules.Add<ReferralCodeUICtrl>();
    modules.Add<LoadingUICtrl>();
    modules.Add<PayPalTrialUICtrl>();
    modules.Add<PayPalTrialFriendsUICtrl>();
    modules.Add<LotteryRankUICtrl>();
    // The raffle's popups are added before `RaffleUICtrl`, so they are called ahead of the raffle
    // page for an event they share with it. `RaffleCtrl`, from the second list, comes before them
    // all.
    modules.Add<RaffleRewardPopUICtrl>();
    modules.Add<RaffleRulesUICtrl>();
    modules.Add<TicketBannerUICtrl>();
    modules.Add<RaffleUICtrl>();
    modules.Add<FeedBackUICtrl>();
    modules.Add<FullRateUICtrl>();
    modules.Add<RateUsUICtrl>();
    modules.Add<GiftWalletUICtrl>();
    modules.Add<RedeemLoginUICtrl>();
    modules.Add<RedeemUICtrl>();
    modules.Add<RedeemTipUICtrl>();
    modules.Add<RewardTransitionUICtrl>();
    // The type is declared with this spelling, so a search for `TaskAchievementUICtrl` doesn't
    // find it.
    modules.Add<TaskAchievenmentUICtrl>();
    modules.Add<TipsUICtrl>();
    modules.Add<WakeUpRuleUICtrl>();
    modules.Add<WakeUpUICtrl>();
    // The last module of the three lists. Anything added after it would be called later still for
    // a shared event.
    modules.Add<AffirmUICtrl>();
}

}  // namespace tarvok
