// Item names and text pieces that features share, and the flags by which one window holds back another.
#pragma once

namespace tarvok {

class CommonConst {
public:
    static constexpr const char* defaultHead = "icon_defaultHead";
    static constexpr const char* defaultCountry = "nation_default";
    static constexpr const char* defaultCountry_prefix = "nation_";
    static constexpr const char* congratulation_prefix = "congreatulation_";
    static constexpr const char* default_X = "×";
    static constexpr const char* default_add = "+";
    static constexpr const char* Sprite_prefix = "Sprite/";

    static inline bool RewardUIIsNeedMask = true;  // Until the lobby first opens.
    static inline bool RaffleRedPiont = false;

    // Whether the ticker may show. Allowing it sends `EnableBroadcast`.
    static bool OpenBroadcastFunc() { return openBroadcastFunc; }
    static void SetOpenBroadcastFunc(bool value);
    // Whether an update prompt is open. Clearing it sends `EnableReconect`.
    static bool UpdataStatus() { return updataStatus; }
    static void SetUpdataStatus(bool value);
    // Whether a reward animation is running. Clearing it sends `EnableBasicInfo`.
    static bool RewardAniStatus() { return rewardAniStatus; }
    static void SetRewardAniStatus(bool value);

private:
    static inline bool openBroadcastFunc = true;
    static inline bool updataStatus = false;
    static inline bool rewardAniStatus = false;
};

}  // namespace tarvok
