// Short vibrations. A desktop has nothing to shake, so each one is reported in the log.
#pragma once

namespace platform {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

namespace Haptics {

// The handheld's plain buzz of fixed length.
void Buzz();
// The default haptic vibration.
void Vibrate();
void Play(HapticType type);

}  // namespace Haptics
}  // namespace platform
