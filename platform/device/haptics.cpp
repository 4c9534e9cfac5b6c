/*
 * Turns each request for a vibration into one line in the log.
 */
#include "platform/device/haptics.h"

#include <array>
#include <string>

#include "platform/base/log.h"

namespace platform::Haptics {
namespace {

// In the order of HapticType, whose value is the index. None has no entry, so Play must turn it
// away before `at` throws.
constexpr std::array kNames = {"selection",    "success",       "warning",     "failure",
                               "light impact", "medium impact", "heavy impact"};

void Report(const char* what) { Log::Info(std::string("[Haptics]Would play: ") + what); }

}  // namespace

void Buzz() { Report("buzz"); }

void Vibrate() { Report("default"); }

void Play(HapticType type) {
    if (type != HapticType::None) Report(kNames.at(static_cast<std::size_t>(type)));
}

}  // namespace platform::Haptics
