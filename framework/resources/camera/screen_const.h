// The design screen, and the real one as it was when first asked about.
#pragma once

#include <string>

#include "platform/base/prelude.h"
#include "platform/device/screen.h"

namespace banyox::ScreenConst {

inline constexpr int PPU = 100;  // Pixels a world unit.
inline constexpr int StandardWidth = platform::Screen::kDesignWidth;
inline constexpr int StandardHeight = platform::Screen::kDesignHeight;
inline constexpr int MatchWidth = 0;
inline constexpr int MatchHeight = 1;
inline constexpr Vec2 StandardResolution{StandardWidth, StandardHeight};
inline constexpr float OrthographicSize_1280H = StandardHeight * 0.5f / PPU;
// Aspect ratios here are height over width.
inline constexpr float StandardAspectRatio = static_cast<float>(StandardHeight) / StandardWidth;

inline Vec2 CurrResolution() {
    static const Vec2 resolution = platform::Screen::Size();
    return resolution;
}
inline float CurrAspectRatio() { return CurrResolution().y / CurrResolution().x; }
inline float HeightRatio() { return CurrResolution().y / StandardHeight; }
inline std::string CurrResolutionInfo() { return Format("{0}x{1}", CurrResolution().x, CurrResolution().y); }

}  // namespace banyox::ScreenConst
