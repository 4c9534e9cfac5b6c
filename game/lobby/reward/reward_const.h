// Where rewards fly to and what they look like, unless a request says otherwise. The top bar supplies the places.
#pragma once

#include <string>

#include "game/lobby/reward/reward_requests.h"

namespace tarvok {

// The payload of CtrlMsg::SetRewardConst. Points are on the UI root.
struct RewardDefaultConst {
    Vec2 coinPos{0};
    Handle<platform::ui::TextField> text_coin;
    Vec2 diamondPos{0};
    Handle<platform::ui::TextField> text_diamond;
    Vec2 cashPos{0};
    Handle<platform::ui::TextField> text_cash;
};

struct RewardConst {
    // Items of the common UI packages.
    static constexpr const char* S_Coin = "icon_coins";
    static constexpr const char* S_Diamonds = "img_rewardDiamond";
    static constexpr const char* S_Cash = "img_cash";

    static inline constinit Vec2 S_CoinPos{0};
    static inline constinit Vec2 S_DiamondsPos{0};
    static inline constinit Vec2 S_CashPos{0};
    static inline constinit Handle<platform::ui::TextField> S_CoinText;
    static inline constinit Handle<platform::ui::TextField> S_DiamondsText;
    static inline constinit Handle<platform::ui::TextField> S_CashText;

    static constexpr float textTime = 0.5f;         // Seconds of the count-up.
    static constexpr const char* rewardAudio = "";  // The icons arrive in silence.
};

}  // namespace tarvok
