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

// As asset paths spell it: "android", "ios", "osx", "windows" or "webgl"; empty on any other platform.
std::string PlatformName();

}  // namespace banyox::PlatformUtil
