// The placement keys that the SDK knows the game's ads by.
#pragma once

namespace tarvok::AdsConst {

inline constexpr const char* GameOver_InterstitialAdId = "gameover_fs_close";
inline constexpr const char* GetReward_InterstitialAdId = "Interstitial_fs_task";
inline constexpr const char* ClosePanel_InterstitialAdId = "Interstitial_fs_close";
inline constexpr const char* Video_AdId = "RewardVideo_fs_mediation";

}  // namespace tarvok::AdsConst
