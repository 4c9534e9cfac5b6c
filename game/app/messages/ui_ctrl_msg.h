// The ids of UICtrlDispatcher's messages. A screen's close id is one above its
// open id. A trailing comment names the payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace tarvok::UICtrlMsg {

// Equal to NULL_, which keeps 0 off the messages; their ids start at 1.
inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;

// Version prompt.
inline constexpr MsgId UpdateUI_ShowNeed = 1;  // the update information and the cancel action
// The open and close rule does not reach this pair: 2 is a second prompt, not the close id of 1.
// Its payload has no cancel action, so a handler written for UpdateUI_ShowNeed cannot be reused
// here unchanged.
inline constexpr MsgId UpdateUI_ShowMust = 2;  // the update information

// Common screens.
inline constexpr MsgId BASE_CommonUI = 10000;
// Within the common screens the open ids are odd and the close ids even, from 10001 and 10002 to
// 10067 and 10068. Do not rely on that elsewhere: GamePlayUI_Open is 40000.
inline constexpr MsgId C_OpenBroadcastUI = 10001;
inline constexpr MsgId C_CloseBroadcastUI = 10002;
inline constexpr MsgId C_OpenCheckInUI = 10003;
inline constexpr MsgId C_CloseCheckInUI = 10004;
inline constexpr MsgId C_OpenReconnectUI = 10005;
inline constexpr MsgId C_CloseReconnectUI = 10006;
inline constexpr MsgId C_OpenUpdataUI = 10007;
// Follows its open id by one, 10007 then 10008, though the two names are spelled differently.
// Replacing Open with Close in a name does not always give the partner; adding one to the value
// does.
inline constexpr MsgId C_CloseUpdateUI = 10008;
inline constexpr MsgId C_OpenFeedBackUI = 10009;
inline constexpr MsgId C_CloseFeedBackUI = 10010;
inline constexpr MsgId C_OpenRateUsUI = 10011;
inline constexpr MsgId C_CloseRateUsUI = 10012;
inline constexpr MsgId C_OpenFullRateUI = 10013;
inline constexpr MsgId C_CloseFullRateUI = 10014;
inline constexpr MsgId C_OpenInviteUI = 10015;
inline constexpr MsgId C_CloseInviteUI = 10016;
inline constexpr MsgId C_OpenReferralCodeUI = 10017;
inline constexpr MsgId C_CloseReferralCodeUI = 10018;
inline constexpr MsgId C_OpenRaffleUI = 10019;
inline constexpr MsgId C_CloseRaffleUI = 10020;
inline constexpr MsgId C_OpenLotteryRankUI = 10021;
inline constexpr MsgId C_CloseLotteryRankUI = 10022;
inline constexpr MsgId C_OpenRaffleRewardUI = 10023;
inline constexpr MsgId C_CloseRaffleRewardUI = 10024;
// Distinct from C_OpenCashLoginUI, 10045, which has a close id of its own.
inline constexpr MsgId C_OpenLoginUI = 10025;
inline constexpr MsgId C_CloseLoginUI = 10026;
inline constexpr MsgId C_OpenTaskAchievementUI = 10027;
inline constexpr MsgId C_CloseTaskAchievementUI = 10028;
inline constexpr MsgId C_OpenRewardTrasitionUI = 10029;
inline constexpr MsgId C_CloseRewardTrasitionUI = 10030;
inline constexpr MsgId C_OpenWakeUpUI = 10031;
inline constexpr MsgId C_CloseWakeUpUI = 10032;
inline constexpr MsgId C_OpenWakeUpRuleUI = 10033;
inline constexpr MsgId C_CloseWakeUpRuleUI = 10034;
// From here some names put Open and Close last instead of first. The order of the words says
// nothing about the value, and the close id is still one above.
inline constexpr MsgId BasicInfoUI_Open = 10035;
inline constexpr MsgId BasicInfoUI_Close = 10036;
inline constexpr MsgId GameLoadingUI_Open = 10037;
inline constexpr MsgId GameLoadingUI_Close = 10038;
inline constexpr MsgId ActivityUI_Open = 10039;
inline constexpr MsgId ActivityUI_Close = 10040;
// The values leave the run here: after 10040 come 10141 and 10142, and the next pair goes on at
// 10043. A value therefore cannot be worked out from its place in the list, and a block that grows
// past 10140 would run into this pair.
inline constexpr MsgId CongratulationUI_Open = 10141;
inline constexpr MsgId CongratulationUI_Close = 10142;
inline constexpr MsgId C_OpenRedeemUI = 10043;
inline constexpr MsgId C_CloseRedeemUI = 10044;
inline constexpr MsgId C_OpenCashLoginUI = 10045;
inline constexpr MsgId C_CloseCashLoginUI = 10046;
inline constexpr MsgId C_OpenGiftWalletUI = 10047;
inline constexpr MsgId C_CloseGiftWalletUI = 10048;
inline constexpr MsgId Ctrl_LoadingOpen = 10049;
inline constexpr MsgId Ctrl_LoadingClose = 10050;
inline constexpr MsgId C_OpenTipsUI = 10051;  // text
inline constexpr MsgId C_CloseTipsUI = 10052;
inline constexpr MsgId WaterMaskUI_Open = 10053;
inline constexpr MsgId WaterMaskUI_Close = 10054;
inline constexpr MsgId TicketBannerUI_Open = 10055;  // number of tickets
inline constexpr MsgId TicketBannerUI_Close = 10056;
inline constexpr MsgId RaffleRulesUI_Open = 10057;
inline constexpr MsgId RaffleRulesUI_Close = 10058;
inline constexpr MsgId PayPalTrialUI_Open = 10059;
inline constexpr MsgId PayPalTrialUI_Close = 10060;
inline constexpr MsgId PayPalTrialFriendsUI_Open = 10061;
inline constexpr MsgId PayPalTrialFriendsUI_Close = 10062;
inline constexpr MsgId GPCardCongratulationUI_Open = 10063;
inline constexpr MsgId GPCardCongratulationUI_Close = 10064;
inline constexpr MsgId GPCardExchangeUI_Open = 10065;
inline constexpr MsgId GPCardExchangeUI_Close = 10066;
// The last pair of the block. The next free values after it are 10069 and 10070.
inline constexpr MsgId RedeemTipUI_Open = 10067;
inline constexpr MsgId RedeemTipUI_Close = 10068;

// Common events.
inline constexpr MsgId CtrlMsg_CommonEvent = 11000;
// Not the same message as C_OpenReconnectUI, 10005; sending one does not reach the listeners of
// the other.
inline constexpr MsgId OpenReconnectFunc = 11001;
inline constexpr MsgId CloseReconnectFunc = 11002;
// Stands alone, with no partner at 11004.
inline constexpr MsgId SetPayPalTrialButtonDisplay = 11003;

// Gameplay and feature screens, a block of 100 each.
inline constexpr MsgId GamePlayUI_Open = 40000;
// A block starts with the open id itself, then the close id, then the screen's other messages. For
// this screen that gives 40000, 40001 and 40002 to 40004, with room up to 40099 before
// SkipLevelUI_Open.
inline constexpr MsgId GamePlayUI_Close = 40001;
inline constexpr MsgId GamePlayUI_Refresh = 40002;
inline constexpr MsgId GamePlayUI_RefreshKey = 40003;
inline constexpr MsgId GamePlayUI_FlyPayPal = 40004;  // float amount
inline constexpr MsgId SkipLevelUI_Open = 40100;
inline constexpr MsgId SkipLevelUI_Close = 40101;
inline constexpr MsgId BossAppearUI_Open = 40200;
inline constexpr MsgId BossAppearUI_Close = 40201;
inline constexpr MsgId CashCongratulationUI_Open = 40300;
inline constexpr MsgId CashCongratulationUI_Close = 40301;
inline constexpr MsgId FlyNumberUI_Open = 40400;
inline constexpr MsgId FlyNumberUI_Close = 40401;
inline constexpr MsgId FlyPropertyUI_Open = 40500;
inline constexpr MsgId FlyPropertyUI_Close = 40501;
inline constexpr MsgId GPCardTaskUI_Open = 40600;
inline constexpr MsgId GPCardTaskUI_Close = 40601;
inline constexpr MsgId PayPalActivityUI_Open = 40700;
inline constexpr MsgId PayPalActivityUI_Close = 40701;
inline constexpr MsgId PayPalActivityAddPayPalCard = 40702;
inline constexpr MsgId PayPalActivityAddCandy = 40703;
// Carries no screen prefix, but its value places it in the block of PayPalActivityUI, which uses
// 40700 to 40705.
inline constexpr MsgId RefreshCandyAndPayPal = 40704;
inline constexpr MsgId PayPalActivity_RedeemCard = 40705;  // e-mail address
inline constexpr MsgId PayPalActivityRecordUI_Open = 40800;
inline constexpr MsgId PayPalActivityRecordUI_Close = 40801;
inline constexpr MsgId GetChristmasKnifeUI_Open = 40900;
inline constexpr MsgId GetChristmasKnifeUI_Close = 40901;
// The steps of 100 carry on past 40900, so this block starts at 41000 and a further screen would
// start at 41100.
inline constexpr MsgId PayPalEmailUI_Open = 41000;
inline constexpr MsgId PayPalEmailUI_Close = 41001;
inline constexpr MsgId PayPalEmailUI_RedeemSuccess = 41002;

// Lobby and level-end screens.
inline constexpr MsgId BASE_PLAY = 50000;
// Here the pairs follow one another directly, with no block of 100 for a screen. An extra message
// for the lobby cannot take 50003, which is SettingUI_Open; it has to go after the last pair, from
// 50019.
inline constexpr MsgId MainUI_Open = 50001;
inline constexpr MsgId MainUI_Close = 50002;
inline constexpr MsgId SettingUI_Open = 50003;
inline constexpr MsgId SettingUI_Close = 50004;
// CtrlMsg::Play_GameOver is 50005 as well, so a logged number means little without the name of its
// dispatcher.
inline constexpr MsgId ExtraLifeUI_Open = 50005;
inline constexpr MsgId ExtraLifeUI_Close = 50006;
inline constexpr MsgId DefeatedUI_Open = 50007;
inline constexpr MsgId DefeatedUI_Close = 50008;
inline constexpr MsgId WinUI_Open = 50009;
inline constexpr MsgId WinUI_Close = 50010;
inline constexpr MsgId ChestUI_Open = 50011;
inline constexpr MsgId ChestUI_Close = 50012;
inline constexpr MsgId KeyChestUI_Open = 50013;
inline constexpr MsgId KeyChestUI_Close = 50014;
inline constexpr MsgId SelectKnifeUI_Open = 50015;
inline constexpr MsgId SelectKnifeUI_Close = 50016;
inline constexpr MsgId ChestTipsUI_Open = 50017;
inline constexpr MsgId ChestTipsUI_Close = 50018;

}  // namespace tarvok::UICtrlMsg
