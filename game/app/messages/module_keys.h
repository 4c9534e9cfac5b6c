// The names under which ModuleMgr keeps the modules. Each is the name of the
// module's class.
#pragma once

#include <string_view>

namespace tarvok {

namespace ModelConst {
// When a module's class is renamed, both the constant and its quoted text have to follow. The
// compiler checks uses of the constant but not the text, so a slip inside the quotes still builds
// and shows up at run time as a key that does not match.
inline constexpr std::string_view BossAppearModel = "BossAppearModel";
inline constexpr std::string_view CashCongratulationModel = "CashCongratulationModel";
inline constexpr std::string_view FlyNumberModel = "FlyNumberModel";
inline constexpr std::string_view FlyPropertyModel = "FlyPropertyModel";
inline constexpr std::string_view GamePlayModel = "GamePlayModel";
inline constexpr std::string_view GetChristmasKnifeModel = "GetChristmasKnifeModel";
inline constexpr std::string_view GPCardTaskModel = "GPCardTaskModel";
inline constexpr std::string_view PayPalActivityModel = "PayPalActivityModel";
inline constexpr std::string_view PayPalActivityRecordModel = "PayPalActivityRecordModel";
inline constexpr std::string_view PayPalEmailModel = "PayPalEmailModel";
inline constexpr std::string_view SkipLevelModel = "SkipLevelModel";
// Written with a capital P, unlike DailyOutputCtrl. A string_view compares case-sensitively, so
// the controller's key cannot be built from this one by swapping the suffix.
inline constexpr std::string_view DailyOutPutModel = "DailyOutPutModel";
inline constexpr std::string_view KeyChestModel = "KeyChestModel";
inline constexpr std::string_view SelectKnifeModel = "SelectKnifeModel";
inline constexpr std::string_view WinModel = "WinModel";
inline constexpr std::string_view InfoModel = "InfoModel";
// The class tarvok::LoginModel has the same name, so write the key as ModelConst::LoginModel.
// After a using-directive for ModelConst, a bare LoginModel would be ambiguous between the class
// and this string wherever both are declared.
inline constexpr std::string_view LoginModel = "LoginModel";
// A different key from PayPalActivityModel, which contains it. Keys have to be compared whole,
// since a search by part of the name would find both.
inline constexpr std::string_view ActivityModel = "ActivityModel";
inline constexpr std::string_view BroadcastModel = "BroadcastModel";
inline constexpr std::string_view CheckInModel = "CheckInModel";
inline constexpr std::string_view GPCardCongratulationModel = "GPCardCongratulationModel";
inline constexpr std::string_view GPCardExchangeModel = "GPCardExchangeModel";
inline constexpr std::string_view PayPalTrialModel = "PayPalTrialModel";
inline constexpr std::string_view PayPalTrialFriendsModel = "PayPalTrialFriendsModel";
inline constexpr std::string_view RaffleModel = "RaffleModel";
// No key in UICtrlConst has this stem, nor that of PayPalCardModel below, so the name of a screen
// controller cannot be worked out from the name of a model.
inline constexpr std::string_view GiftCardModel = "GiftCardModel";
inline constexpr std::string_view PayPalCardModel = "PayPalCardModel";
// Like the other keys, this is a view of a string literal, which lives as long as the program, so
// a copy of the view may be stored freely. A key put together at run time would need an owner for
// its characters.
inline constexpr std::string_view TaskAchievementConfigModel = "TaskAchievementConfigModel";
}  // namespace ModelConst

namespace CtrlConst {
// Keys in UICtrlConst end in the letters Ctrl too. Code that sorts keys by suffix has to test for
// UICtrl first, or LoginUICtrl would pass for a plain controller.
inline constexpr std::string_view GameCtrl = "GameCtrl";
inline constexpr std::string_view LevelDataCtrl = "LevelDataCtrl";
inline constexpr std::string_view AdCtrl = "AdCtrl";
inline constexpr std::string_view DailyOutputCtrl = "DailyOutputCtrl";
inline constexpr std::string_view LevelEndCtrl = "LevelEndCtrl";
inline constexpr std::string_view HeartBeatCtrl = "HeartBeatCtrl";
inline constexpr std::string_view InAppCtrl = "InAppCtrl";
inline constexpr std::string_view InfoCtrl = "InfoCtrl";
// LoginCtrl can also be reached through its static Instance(), but that needs the class's header.
// The key is only text, so naming the module this way does not.
inline constexpr std::string_view LoginCtrl = "LoginCtrl";
inline constexpr std::string_view StatisticCtrl = "StatisticCtrl";
inline constexpr std::string_view ChannelMsg_CommonCtrl = "ChannelMsg_CommonCtrl";
inline constexpr std::string_view CommonInitCtrl = "CommonInitCtrl";
inline constexpr std::string_view PreferencesDataReadyCtrl = "PreferencesDataReadyCtrl";
inline constexpr std::string_view RaffleCtrl = "RaffleCtrl";
inline constexpr std::string_view RedeemCtrl = "RedeemCtrl";
inline constexpr std::string_view TaskAchievementCtrl = "TaskAchievementCtrl";
}  // namespace CtrlConst

namespace UICtrlConst {
// The first eleven keys match the first eleven of ModelConst stem for stem, down to SkipLevel.
// Then the lists part: DailyOutPutModel comes next there, ChestUICtrl here. No text occurs in two
// of the three groups, because their endings differ, so the groups can share one map without a
// clash.
inline constexpr std::string_view BossAppearUICtrl = "BossAppearUICtrl";
inline constexpr std::string_view CashCongratulationUICtrl = "CashCongratulationUICtrl";
inline constexpr std::string_view FlyNumberUICtrl = "FlyNumberUICtrl";
inline constexpr std::string_view FlyPropertyUICtrl = "FlyPropertyUICtrl";
inline constexpr std::string_view GamePlayUICtrl = "GamePlayUICtrl";
inline constexpr std::string_view GetChristmasKnifeUICtrl = "GetChristmasKnifeUICtrl";
inline constexpr std::string_view GPCardTaskUICtrl = "GPCardTaskUICtrl";
inline constexpr std::string_view PayPalActivityUICtrl = "PayPalActivityUICtrl";
inline constexpr std::string_view PayPalActivityRecordUICtrl = "PayPalActivityRecordUICtrl";
inline constexpr std::string_view PayPalEmailUICtrl = "PayPalEmailUICtrl";
inline constexpr std::string_view SkipLevelUICtrl = "SkipLevelUICtrl";
// Neither this stem nor ChestTips occurs in ModelConst; of the chest keys, KeyChest is the one
// found in both groups.
inline constexpr std::string_view ChestUICtrl = "ChestUICtrl";
inline constexpr std::string_view ChestTipsUICtrl = "ChestTipsUICtrl";
inline constexpr std::string_view DefeatedUICtrl = "DefeatedUICtrl";
inline constexpr std::string_view ExtraLifeUICtrl = "ExtraLifeUICtrl";
inline constexpr std::string_view KeyChestUICtrl = "KeyChestUICtrl";
inline constexpr std::string_view MainUICtrl = "MainUICtrl";
inline constexpr std::string_view SelectKnifeUICtrl = "SelectKnifeUICtrl";
inline constexpr std::string_view SettingUICtrl = "SettingUICtrl";
inline constexpr std::string_view WinUICtrl = "WinUICtrl";
inline constexpr std::string_view ActivityUICtrl = "ActivityUICtrl";
inline constexpr std::string_view BasicInfoUICtrl = "BasicInfoUICtrl";
inline constexpr std::string_view BroadcastUICtrl = "BroadcastUICtrl";
inline constexpr std::string_view CheckInUICtrl = "CheckInUICtrl";
inline constexpr std::string_view CommonCongratulationUICtrl = "CommonCongratulationUICtrl";
inline constexpr std::string_view GameLoadingUICtrl = "GameLoadingUICtrl";
// The stem Login occurs in all three groups, as LoginModel, LoginCtrl and this key, so the group's
// suffix is what keeps them apart. RedeemLoginUICtrl is a separate key.
inline constexpr std::string_view LoginUICtrl = "LoginUICtrl";
inline constexpr std::string_view ReconnectUICtrl = "ReconnectUICtrl";
// The matching names in UICtrlMsg are spelled two ways, C_OpenUpdataUI and C_CloseUpdateUI, so a
// text search for one spelling misses the other.
inline constexpr std::string_view UpdataUICtrl = "UpdataUICtrl";
inline constexpr std::string_view WaterMaskUICtrl = "WaterMaskUICtrl";
inline constexpr std::string_view GPCardCongratulationUICtrl = "GPCardCongratulationUICtrl";
inline constexpr std::string_view GPCardExchangeUICtrl = "GPCardExchangeUICtrl";
inline constexpr std::string_view InviteUICtrl = "InviteUICtrl";
inline constexpr std::string_view ReferralCodeUICtrl = "ReferralCodeUICtrl";
inline constexpr std::string_view LoadingUICtrl = "LoadingUICtrl";
inline constexpr std::string_view PayPalTrialUICtrl = "PayPalTrialUICtrl";
inline constexpr std::string_view PayPalTrialFriendsUICtrl = "PayPalTrialFriendsUICtrl";
inline constexpr std::string_view LotteryRankUICtrl = "LotteryRankUICtrl";
inline constexpr std::string_view RaffleRewardPopUICtrl = "RaffleRewardPopUICtrl";
inline constexpr std::string_view RaffleRulesUICtrl = "RaffleRulesUICtrl";
inline constexpr std::string_view TicketBannerUICtrl = "TicketBannerUICtrl";
inline constexpr std::string_view RaffleUICtrl = "RaffleUICtrl";
inline constexpr std::string_view FeedBackUICtrl = "FeedBackUICtrl";
inline constexpr std::string_view FullRateUICtrl = "FullRateUICtrl";
inline constexpr std::string_view RateUsUICtrl = "RateUsUICtrl";
inline constexpr std::string_view GiftWalletUICtrl = "GiftWalletUICtrl";
inline constexpr std::string_view RedeemLoginUICtrl = "RedeemLoginUICtrl";
inline constexpr std::string_view RedeemUICtrl = "RedeemUICtrl";
inline constexpr std::string_view RedeemTipUICtrl = "RedeemTipUICtrl";
// UICtrlMsg spells this stem RewardTrasition, so a search for the key's stem does not find
// C_OpenRewardTrasitionUI or its close id.
inline constexpr std::string_view RewardTransitionUICtrl = "RewardTransitionUICtrl";
// The spelling differs from that of TaskAchievementCtrl. A lookup needs these exact letters, and
// changing them means changing them wherever the same text is used.
inline constexpr std::string_view TaskAchievenmentUICtrl = "TaskAchievenmentUICtrl";
inline constexpr std::string_view TipsUICtrl = "TipsUICtrl";
inline constexpr std::string_view WakeUpRuleUICtrl = "WakeUpRuleUICtrl";
inline constexpr std::string_view WakeUpUICtrl = "WakeUpUICtrl";
}  // namespace UICtrlConst

}  // namespace tarvok
