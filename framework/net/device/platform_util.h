// Which platform the game believes it runs on: always an Android phone.
#pragma once

#include <string>

namespace banyox::PlatformUtil {

inline constexpr bool IsTestRelease = false;

constexpr bool IsEditor() { return false; }
constexpr bool IsMobilePlatform() { return true; }
constexpr bool IsStandalone() { return false; }
constexpr bool IsAndroid() { return true; }
constexpr bool IsiOS() { return false; }

// As asset paths spell it.
inline std::string PlatformName() { return "android"; }

}  // namespace banyox::PlatformUtil
