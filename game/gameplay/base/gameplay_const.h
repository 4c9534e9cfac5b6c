// The sounds, colours, tags and durations of play.
#pragma once

#include <string_view>

#include "platform/base/prelude.h"

namespace tarvok {

// Names under "Audio/".
namespace AudioPathConst {
inline constexpr std::string_view Sound_Timer = "Timer";
inline constexpr std::string_view Sound_KnifeOnKnife = "KnifeOnKnife";
inline constexpr std::string_view Sound_ShootKnife = "ShootKnife";
inline constexpr std::string_view Sound_CommonExplosion = "CommonExplosion";
inline constexpr std::string_view Sound_WoodExplosion = "WoodExplosion";
inline constexpr std::string_view Sound_KnifeOnSpinBoard = "KnifeOnSpinBoard";
inline constexpr std::string_view Sound_ChooseKnife = "ChooseKnife";
inline constexpr std::string_view Sound_HitFruit = "HitFruit";
inline constexpr std::string_view Sound_HitWood = "HitWood";
inline constexpr std::string_view Sound_DiamondAppear = "DiamondAppear";
inline constexpr std::string_view Sound_CashAppear = "CashAppear";
inline constexpr std::string_view Sound_BossAppear = "BossAppear";
}  // namespace AudioPathConst

namespace KnifeColorConst {
inline constexpr std::string_view ChessColorRed = "ChessColorRed";
inline constexpr std::string_view ChessColorGreen = "ChessColorGreen";
inline constexpr std::string_view ChessColorBlue = "ChessColorBlue";
inline constexpr std::string_view ChessColorYellow = "ChessColorYellow";
// Six hex digits, red then green then blue, with no leading hash sign: ffa887 is 255, 168 and 135.
// The ChessColor entries above are names and not values, so the two kinds can't be swapped.
inline constexpr std::string_view HomeLightRedHex = "ffa887";
inline constexpr std::string_view HomeLightGreenHex = "7eeb40";
inline constexpr std::string_view HomeLightBlueHex = "5daeff";
inline constexpr std::string_view HomeLightYellowHex = "ffec84";
// Only the alpha is zero. Fading from this to opaque white changes opacity alone, while a start
// from transparent black would pass through grey.
inline constexpr Color transparentWhite{1, 1, 1, 0};
}  // namespace KnifeColorConst

// As the templates carry them.
namespace TagConst {
inline constexpr std::string_view Knife = "Knife";
// Contains the text of the Knife tag, so compare whole tags; a search for the shorter one would
// match both.
inline constexpr std::string_view OnBoardKnife = "OnBoardKnife";
inline constexpr std::string_view SpinBoard = "SpinBoard";
}  // namespace TagConst

// Seconds.
namespace TimeConst {
inline constexpr float KnifeReLoadDuration = 0.2f;
inline constexpr float KnifeShootDuration = 0.6f;  // To the board's centre; the rim is reached far sooner.
inline constexpr float SpinBoardWhiteLightDuration = 0.05f;
inline constexpr float SpinBoardBounceOut = 0.3f;
inline constexpr float StageEndExplosionDuration = 1;
// Also times the pop-up of the diamonds, cash and amount in GamePlayUI::Fly, so a change here
// affects every flight made there.
inline constexpr float FlyKeyScaleOutDuration = 0.6f;
// Follows the scale-out, so a whole flight takes 0.6 + 1 = 1.6 seconds. The key bar waits that
// long for a new key unless another flight cuts it short.
inline constexpr float FlyKeyMoveDuration = 1;
inline constexpr float ShineLightDuration = 0.05f;
inline constexpr float DelayScaleOutSpinBoardDuration = 0.2f;
inline constexpr float FlyDiamondDuration = 0.5f;
inline constexpr float FlyDiamondGap = 0.05f;
}  // namespace TimeConst

}  // namespace tarvok
