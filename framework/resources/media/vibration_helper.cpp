/*
 * Keeps the player's vibration switch in memory and in the preferences, and checks it before every
 * vibration and every cancel, so a call made while the switch is off does nothing.
 */
#include "framework/resources/media/vibration_helper.h"

#include "framework/foundation/storage/prefs_util.h"
#include "framework/net/channel/channel.h"

namespace banyox {

void VibrationHelper::SetIsOpenVibration(bool isOpen) {
    // The inner assignment sets the flag and passes on the same value, so memory and preferences
    // agree.
    PrefsUtil::WriteBool(kPreferenceKey, isOpenVibration = isOpen);
}

void VibrationHelper::PlatformVibrate(int64_t milliseconds, int amplitude) {
    if (isOpenVibration && milliseconds != 0 && amplitude != 0) Channel::Current().vibrate(milliseconds, amplitude);
}

void VibrationHelper::PlatformCancelVibrate() {
    if (isOpenVibration) Channel::Current().virateCancel();
}

void VibrationHelper::EngineVibrate() {
    if (isOpenVibration) platform::Haptics::Buzz();
}

void VibrationHelper::Vibrate() {
    if (isOpenVibration) platform::Haptics::Vibrate();
}

void VibrationHelper::Haptic(HapticType hapticType) {
    if (isOpenVibration) platform::Haptics::Play(hapticType);
}

}  // namespace banyox
