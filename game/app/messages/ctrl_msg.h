// The ids of CtrlDispatcher's messages. A trailing comment names the payload.
#pragma once

#include "framework/core/messages/msg_id.h"

namespace tarvok::CtrlMsg {

// Has the same value as NULL_, so no message may take 0; the ids in use start at 1.
inline constexpr MsgId BASE = 0;
inline constexpr MsgId NULL_ = 0;

// Login and game start.
inline constexpr MsgId Login_Succeed = 1;
inline constexpr MsgId Login_ReloginWaitDelay = 2;  // whole seconds
inline constexpr MsgId Login_ReloginWaitDelayEnd = 3;
// A subscriber to Login_Succeed alone hears the first login and misses the later ones. Work that
// must follow any login has to listen for both ids.
inline constexpr MsgId Login_ReloginSucceed = 4;
inline constexpr MsgId Preferences_Inited = 5;
inline constexpr MsgId Info_Inited = 6;
inline constexpr MsgId Info_Updated = 7;
inline constexpr MsgId Game_StartBefore = 8;
inline constexpr MsgId Game_Start = 9;

// Module changes.
inline constexpr MsgId Module_InviteCountChange = 100;  // the count
inline constexpr MsgId Module_GiftSwitchChange = 101;
inline constexpr MsgId Module_RankCommissionChange = 102;  // the commission list

// Play.
inline constexpr MsgId BASE_PLAY = 50000;
// UICtrlMsg::MainUI_Open is also 50001. The dispatcher tells the two apart, not the value, and
// since both are plain MsgId constants the compiler accepts an id sent to the wrong dispatcher.
inline constexpr MsgId Play_Game = 50001;
inline constexpr MsgId Play_NoExtraLife = 50002;
inline constexpr MsgId Play_ExtraLife = 50003;
inline constexpr MsgId Play_NextBalanceStage = 50004;
inline constexpr MsgId Play_GameOver = 50005;
inline constexpr MsgId Knife_Select = 50006;        // the chosen knife item
inline constexpr MsgId Chest_ConfirmChest = 50007;  // the chest's data
inline constexpr MsgId Chest_GetKeys = 50008;
inline constexpr MsgId Chest_NoGetKeys = 50009;

// General.
inline constexpr MsgId CtrlMsg_Default = 190000;
// The general ids run without a gap up to 190022. The next one is 190023, and the block has to end
// below 191000, where the raffle ids begin.
inline constexpr MsgId NewDays = 190001;
inline constexpr MsgId NewMonth = 190002;
inline constexpr MsgId ClaimTaskAchievement = 190003;  // the task's table row
inline constexpr MsgId UpdataTaskAchivenmentUI = 190004;
inline constexpr MsgId BindLoginTokenFinish = 190005;
inline constexpr MsgId BindMobileFinish = 190006;
inline constexpr MsgId InvitedSuccess = 190007;
inline constexpr MsgId DailyChallengeStart = 190008;
inline constexpr MsgId DailyChallengeFinish = 190009;
inline constexpr MsgId DailyChallengeWin = 190010;
inline constexpr MsgId DailyChallengeLose = 190011;
inline constexpr MsgId AddBroadcast = 190012;  // the ticker line
inline constexpr MsgId EnableReconect = 190013;
inline constexpr MsgId EnableBroadcast = 190014;
inline constexpr MsgId NextGameStartProcess = 190015;
inline constexpr MsgId GameStartProcessFinish = 190016;
inline constexpr MsgId OpenNormalView = 190017;
inline constexpr MsgId SetRewardConst = 190018;
inline constexpr MsgId EnableBasicInfo = 190019;
// The ids named for the start process are not neighbours: 190015, 190016 and 190020. A range test
// over them would also catch unrelated ids, such as OpenNormalView at 190017.
inline constexpr MsgId GameStartProcess = 190020;
inline constexpr MsgId DisposeDailyPerferences = 190021;
// Not interchangeable with NewDays, 190001: a listener to one is not called for the other.
inline constexpr MsgId ServerNewDays = 190022;

// Raffle.
inline constexpr MsgId CtrlMsg_Raffle = 191000;
inline constexpr MsgId InitRafflePopupsProcess = 191001;
inline constexpr MsgId NextRafflePopupsProcess = 191002;
inline constexpr MsgId RafflePopupsProcessFinish = 191003;
// 191004 is skipped, so the raffle ids cannot be counted by subtracting the first from the last.
inline constexpr MsgId FreshRaffleExtraInfo = 191005;
inline constexpr MsgId FreshRaffleHistoryInfo = 191006;
inline constexpr MsgId BuyTicketMsg = 191007;  // the ticket pack's index
inline constexpr MsgId FreshRaffleInfoMsg = 191008;
// One id serves both ways to a ticket, so a listener has to read the payload: true means an ad
// paid for it, false means it was free.
inline constexpr MsgId GetFreeOrADTicketMsg = 191009;  // bool: paid by an ad
inline constexpr MsgId GetRaffleRewardMsg = 191010;
inline constexpr MsgId ReqRaffleBasicInfo = 191011;
inline constexpr MsgId ReqRaffleExtraInfo = 191012;
inline constexpr MsgId ReqRaffleHistoryInfo = 191013;

// Redeem.
inline constexpr MsgId CtrlMsg_Redeem = 192000;
inline constexpr MsgId FinishCardRedeem = 192001;
inline constexpr MsgId RequsetRedeemRecord = 192002;
inline constexpr MsgId FreshGiftCard = 192003;
inline constexpr MsgId RedeemGifts = 192004;
inline constexpr MsgId RedeemPayPal = 192005;
inline constexpr MsgId RedeemCash = 192006;
inline constexpr MsgId FreshPayPalCard = 192007;
inline constexpr MsgId InitRedeemInfo = 192008;

// Screen requests.
inline constexpr MsgId CtrlMsg_UI = 195000;
// Goes through CtrlDispatcher and is not the screen's own open id, which for check-in is
// UICtrlMsg::C_OpenCheckInUI, 10003, on UICtrlDispatcher. The requests here have no close partner:
// 195002 is OpenOffline, not the close id of 195001.
inline constexpr MsgId OpenCheckIn = 195001;
inline constexpr MsgId OpenOffline = 195002;
inline constexpr MsgId OpenSubscribe = 195003;
inline constexpr MsgId OpenReferralCode = 195004;
inline constexpr MsgId OpenSpin = 195005;
inline constexpr MsgId OpenSetting = 195006;
inline constexpr MsgId OpenRaffle = 195007;
inline constexpr MsgId OpenRaffleRules = 195008;
inline constexpr MsgId OpenRaffleReward = 195009;

}  // namespace tarvok::CtrlMsg
