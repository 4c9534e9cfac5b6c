// The player's vibration switch, and the vibrations that obey it.
#pragma once

#include <cstdint>

#include "platform/device/haptics.h"

namespace banyox {

class VibrationHelper {
public:
    using HapticType = platform::HapticType;

    static constexpr const char* kPreferenceKey = "Common_isOpenVibration";

    static bool IsOpenVibration() { return isOpenVibration; }
    // Also stores it.
    static void SetIsOpenVibration(bool isOpen);

    // Through the SDK; nothing when either number is zero.
    static void PlatformVibrate(int64_t milliseconds, int amplitude);
    static void PlatformCancelVibrate();
    static void EngineVibrate();
    static void Vibrate();
    static void Haptic(HapticType hapticType);

    static void HapticLv0() { Haptic(HapticType::None); }
    static void HapticLv1() { Haptic(HapticType::Selection); }
    static void HapticLv2() { Haptic(HapticType::Success); }
    static void HapticLv3() { Haptic(HapticType::Warning); }
    static void HapticLv4() { Haptic(HapticType::Failure); }
    static void HapticLv5() { Haptic(HapticType::LightImpact); }
    static void HapticLv6() { Haptic(HapticType::MediumImpact); }
    static void HapticLv7() { Haptic(HapticType::HeavyImpact); }

private:
    static inline bool isOpenVibration = true;
};

}  // namespace banyox
